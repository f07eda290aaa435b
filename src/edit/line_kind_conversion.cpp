/*
 * Changes the kind of each Line record outside part blocks to the kind chosen in the combo box for
 * its current kind. ConvertLineRecord reads the kind from the masked field 6 and picks that kind's
 * combo text. It then writes fields 5 to 8 from the table row that matches both the kind and the
 * text. No row pairs a kind with itself, so choosing the same kind or an unmatched text leaves the
 * fields as they are, though the record is still rebuilt.
 */
#include "edit/line_kind_conversion.h"

#include <array>
#include <string_view>

#include "edit/edit_messages.h"
#include "edit/field_edits.h"
#include "record/failure.h"
#include "record/record_codes.h"

namespace kelo {
namespace {

enum class SourceKind { Wire, Line, Bus };

struct Conversion {
    SourceKind source;
    std::string_view target;                 // the combo box item
    std::array<std::string_view, 4> fields;  // fields 5 to 8
};

// Each (source, target) pair appears only once, so at most one row applies to a record.
constexpr Conversion kConversions[] = {
    {SourceKind::Wire, "ライン", {"8", "1", "0", "0"}},
    {SourceKind::Wire, "バス", {"24", "2", "0", "0"}},
    {SourceKind::Line, "ワイヤ", {"8", "0", "0", "0"}},
    {SourceKind::Line, "バス", {"24", "2", "0", "0"}},
    {SourceKind::Bus, "ライン", {"8", "1", "0", "0"}},
    {SourceKind::Bus, "ワイヤ", {"8", "0", "0", "0"}},
};

void ConvertLineRecord(std::string_view line, const LineKindValues& values, RecordFields& fields,
                       std::string& out) {
    fields.Read(line);
    const std::int32_t code = FieldAsInt32(fields, 6) & codes::kLineKindLowMask;
    // The Wire default covers codes 0 and 4; codes 1 and 2 replace it below.
    SourceKind source = SourceKind::Wire;
    const std::string* target = &values.wireTo;
    if (code == 1) {
        source = SourceKind::Line;
        target = &values.lineTo;
    } else if (code == 2) {
        source = SourceKind::Bus;
        target = &values.busTo;
    } else if (code != 0 && code != 4) {
        fields.WriteTo(out);  // kinds 3, 5, 6, 7: never converted
        return;
    }
    for (const Conversion& conversion : kConversions) {
        if (conversion.source != source || conversion.target != *target) continue;
        // This check runs only when a row matches, so a short record fails only when it would
        // actually be converted. It also fails before any of fields 5 to 8 is changed.
        if (!fields.Has(8)) throw StepFailure("missing field");  // fields 5 to 8 are written
        for (std::size_t k = 0; k < conversion.fields.size(); ++k) {
            fields.Set(5 + k, std::string(conversion.fields[k]));
        }
    }
    fields.WriteTo(out);
}

}  // namespace

EditFailure ApplyLineKindConversion(RecordLineList& lines, const LineKindValues& values) {
    return RewriteLinesOutsideParts(lines, kLineKindEditErr, values, ConvertLineRecord);
}

}  // namespace kelo
