#pragma once

#include "edit/edit_panels.h"
#include "edit/record_lines.h"

namespace kelo {

// The line kind conversion: every Line record outside part blocks whose kind
// (field 6 as a 32-bit integer, AND 7: 0 or 4 wire, 1 line, 2 bus) has a
// target in its combo box gets fields 5 to 8 of that target (plain kind code,
// no arrows). Every Line record outside part blocks is rebuilt from its
// trimmed fields; no compaction. Fails with "LineChangeErr" with the failure
// semantics of every text edit (see ApplyCommonEdit).
[[nodiscard]] EditFailure ApplyLineKindConversion(RecordLineList& lines,
                                                  const LineKindValues& values);

}  // namespace kelo
