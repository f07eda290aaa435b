#pragma once

#include <vector>

#include "cli/cli_args.h"
#include "edit/edit_panels.h"

namespace kelo::cli {

// The options of `kelo-cli edit`, --settings included.
[[nodiscard]] const std::vector<OptionRule>& EditOptionRules();

// Sets the controls that the given options stand for, over `values` (the
// initial values or those of a settings file). Any option of a panel
// switches that panel's edit on. Throws UsageError for a value that the
// control's key filter or change validator would refuse.
void ApplyEditOptions(const ParsedArgs& parsed, EditPanelValues& values);

}  // namespace kelo::cli
