#pragma once

#include <cstddef>

#include "edit/edit_panels.h"
#include "edit/field_edits.h"
#include "edit/record_lines.h"

namespace kelo {

// The arc edit: every Arc record (inside part blocks too) gets the angles and
// radius of the non-empty boxes verbatim, the arrows of Combo13/Combo14
// ("有" 100, "無" 0), the style of Combo1 (a line style keeps only the fill
// flag; "塗潰し有"/"塗潰し無" set or clear it), then the snap of the selected
// option. Field 7 must be a number even when Combo1 is empty. The list is
// compacted at the end. Fails with "ArcEditErr" with the failure semantics of
// every text edit (see ApplyCommonEdit).
[[nodiscard]] EditFailure ApplyArcEdit(RecordLineList& lines, const ArcEditValues& values);

// Moves the centre (fields 1 and 2) of an Arc field list by whole units so
// that the point at the angle of field `angleField` (4 start, 5 end) lies
// within half a unit of the grid; the offsets from the centre are single
// precision, pi is 3.141592654. Throws StepFailure for a missing field or a
// centre that cannot be written.
void SnapArcPointToGrid(RecordFields& fields, std::size_t angleField);

}  // namespace kelo
