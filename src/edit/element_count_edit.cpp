#include "edit/element_count_edit.h"

#include "edit/edit_messages.h"
#include "record/fields.h"
#include "record/record_kind.h"

namespace kelo {

EditFailure ApplyElementCountEdit(RecordLineList& lines, const ElementCountValues& values) {
    return TrapStepFailure(kElementCountEditErr, [&] {
        for (std::string& line : lines) {
            if (!HasRecordKind(line, RecordKind::Part)) continue;
            RewriteTrimmed(line, [&](const std::string& trimmed) {
                FieldList fields = SplitFieldsPadded(trimmed);
                if (!values.count.empty()) FieldAt(fields, 8) = values.count;
                if (!values.total.empty()) FieldAt(fields, 7) = values.total;
                return JoinTrimmedFields(fields);
            });
        }
    });
}

}  // namespace kelo
