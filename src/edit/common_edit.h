#pragma once

#include "edit/edit_panels.h"
#include "edit/record_lines.h"

namespace kelo {

// The common edit: moves every record of a known kind by the X and Y offsets
// (the leading numbers of Combo2 and Combo3), and with stripFonts removes
// every Font line and clears the font flag (8192) of every text record. Every
// changed record is rebuilt from its trimmed fields; the list is compacted at
// the end. On a failure ("XyEditErr") the records before keep their changes,
// the failing one keeps its trimming, later ones are untouched and there is
// no compaction.
[[nodiscard]] EditFailure ApplyCommonEdit(RecordLineList& lines, const CommonEditValues& values);

}  // namespace kelo
