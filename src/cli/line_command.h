#pragma once

#include <string>
#include <vector>

#include "cli/cli_io.h"
#include "edit/command_outcome.h"
#include "edit/line_panel.h"

namespace kelo::cli {

// The exit status of a line operation or a shape run, after writing its
// messages and, when it produced one, its result: messages mean refused (1),
// a result means done (0), neither means nothing to do (4).
[[nodiscard]] int FinishOutcome(const CommandOutcome& outcome, const ParsedArgs& args,
                                const CliStreams& streams);

// Sets the line panel's end-pair box of a pair name (ss, se, es, ee); throws
// UsageError naming `option` for any other name.
void CheckEndPair(LinePanelValues& panel, const std::string& name, const std::string& option);

}  // namespace kelo::cli
