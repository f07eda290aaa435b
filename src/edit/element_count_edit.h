#pragma once

#include "edit/edit_panels.h"
#include "edit/record_lines.h"

namespace kelo {

// The element count edit: every Part record gets Text7's text verbatim as
// field 8 and Text8's as field 7; an empty box keeps the field. Each Part
// record is rebuilt from its trimmed fields; no compaction. Fails with
// "SosiEditErr" with the failure semantics of every text edit (see
// ApplyCommonEdit).
[[nodiscard]] EditFailure ApplyElementCountEdit(RecordLineList& lines,
                                                const ElementCountValues& values);

}  // namespace kelo
