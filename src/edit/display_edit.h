#pragma once

#include "edit/edit_panels.h"
#include "edit/record_lines.h"

namespace kelo {

// The display edit: every Ref and Val record and every Name record that does
// not directly follow a Pin record gets its row's horizontal placement (mask
// 7), vertical placement (mask 24) and rotation (mask 768) written into its
// attribute word (field 5), for each combo box that holds one of its items,
// and with the row's grid box its reference point snapped to the grid. The
// list is compacted at the end. Fails with "RefEditErr" with the failure
// semantics of every text edit (see ApplyCommonEdit).
[[nodiscard]] EditFailure ApplyDisplayEdit(RecordLineList& lines, const DisplayEditValues& values);

}  // namespace kelo
