#pragma once

#include "edit/edit_panels.h"
#include "edit/record_lines.h"

namespace kelo {

// The line end-point edit: every solid Line record (field 6 reads exactly 1)
// outside part blocks gets each end snapped to the grid (Check10/Check11) or
// moved by the leading numbers of its offset texts. Other Line records
// outside part blocks are only rebuilt from their trimmed fields; Part and
// PartEnd lines and everything between them stay as they are. No compaction.
// Fails with "LineEditErr" with the failure semantics of every text edit
// (see ApplyCommonEdit).
[[nodiscard]] EditFailure ApplyLineEndPointEdit(RecordLineList& lines,
                                                const LineEndPointValues& values);

}  // namespace kelo
