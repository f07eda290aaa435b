/*
 * Writes the element count panel's two boxes into every Part record, count as field 8 and total as
 * field 7, leaving a field alone when its box is empty.
 */
#include "edit/element_count_edit.h"

#include "edit/edit_messages.h"
#include "edit/field_edits.h"
#include "record/record_kind.h"

namespace kelo {

EditFailure ApplyElementCountEdit(RecordLineList& lines, const ElementCountValues& values) {
    // The trap's result is returned directly; no compaction follows a success.
    return TrapStepFailure(kElementCountEditErr, [&] {
        RecordFields fields;
        std::string buffer;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!HasRecordKind(lines[i], RecordKind::Part)) continue;
            RewriteTrimmed(lines, i, buffer, [&](std::string_view trimmed, std::string& out) {
                fields.Read(trimmed);
                if (!values.count.empty()) fields.Set(8, values.count);
                if (!values.total.empty()) fields.Set(7, values.total);
                fields.WriteTo(out);
            });
        }
    });
}

}  // namespace kelo
