/*
 * Applies the arc panel's values to every Arc record. ApplyArcEdit hands each trimmed Arc line
 * through RewriteTrimmed to EditArcRecord, which reads it into one shared RecordFields, writes the
 * non-empty angle and radius boxes, the arrows and the style, then any chosen snap, and writes the
 * fields back. Compaction follows only when nothing failed.
 */
#include "edit/arc_edit.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "edit/edit_messages.h"
#include "edit/field_edits.h"
#include "record/numbers.h"
#include "record/record_codes.h"
#include "record/record_kind.h"
#include "record/trigonometry.h"

namespace kelo {
namespace {

constexpr std::size_t kStyleField = 7;

struct StyleItem {
    std::string_view item;
    std::int32_t code;
};

// Combo1's line-style items and the codes they write; each carries codes::kArcLineBit, all but the
// first with a pattern code added.
constexpr StyleItem kLineStyles[] = {
    {"実線", codes::kArcLineBit},
    {"点線", codes::kArcLineBit | codes::kDotted},
    {"破線", codes::kArcLineBit | codes::kDashed},
    {"１点鎖線", codes::kArcLineBit | codes::kDashDot},
    {"２点鎖線", codes::kArcLineBit | codes::kDashDotDot},
};

std::optional<std::int32_t> LineStyleCode(std::string_view text) {
    for (const StyleItem& style : kLineStyles) {
        if (style.item == text) return style.code;
    }
    return std::nullopt;
}

// Only "有" and "無" write the field; any other text, the empty text included, leaves it as it is.
void WriteArrow(RecordFields& fields, std::size_t index, std::string_view comboText) {
    if (comboText == "有") fields.Set(index, "100");
    if (comboText == "無") fields.Set(index, "0");
}

void WriteStyle(RecordFields& fields, std::string_view comboText) {
    const std::string_view field = fields.At(kStyleField);
    // The fill flag survives a line-style change only when the old style value is at least the
    // flag itself; everything else in the word is replaced.
    const std::int32_t keep = StrictNumber(field) >= codes::kArcFillFlag ? codes::kArcFillFlag : 0;
    // The fill items change only the flag in the field's leading number; other text, empty
    // included, leaves field 7 as it is.
    if (const auto code = LineStyleCode(comboText)) {
        fields.Set(kStyleField, IntegerText(keep + *code));
    } else if (comboText == "塗潰し有") {
        fields.Set(kStyleField, IntegerText(ToInt32(LeadingNumber(field)) | codes::kArcFillFlag));
    } else if (comboText == "塗潰し無") {
        fields.Set(kStyleField,
                   IntegerText(ToInt32(LeadingNumber(field)) & (codes::kArcFillFlag - 1)));
    }
}

void EditArcRecord(std::string_view line, const ArcEditValues& values, RecordFields& fields,
                   std::string& out) {
    fields.Read(line);
    if (!values.startAngle.empty()) fields.Set(4, values.startAngle);
    if (!values.endAngle.empty()) fields.Set(5, values.endAngle);
    if (!values.radius.empty()) fields.Set(3, values.radius);
    WriteArrow(fields, 8, values.startArrow);
    WriteArrow(fields, 9, values.endArrow);
    WriteStyle(fields, values.style);
    // Snaps follow the box writes, so the new angle and radius decide where the end point lies.
    if (values.snapStart) SnapArcPointToGrid(fields, 4);
    if (values.snapEnd) SnapArcPointToGrid(fields, 5);
    if (values.snapCentre) {
        SnapFieldToGrid(fields, 1);
        SnapFieldToGrid(fields, 2);
    }
    fields.WriteTo(out);
}

}  // namespace

void SnapArcPointToGrid(RecordFields& fields, std::size_t angleField) {
    const double angle = LeadingNumber(fields.At(angleField));
    const double radius = LeadingNumber(fields.At(3));
    const double t = Radians(angle);
    // The point's offset from the centre, cut to single precision, stays fixed: the point is
    // snapped, then the centre is taken back by that same offset.
    const double dx = ToSingle(radius * Cosine(t));
    const double dy = ToSingle(radius * Sine(t));
    const double px = SnapToGrid(LeadingNumber(fields.At(1)) + dx);
    const double py = SnapToGrid(LeadingNumber(fields.At(2)) + dy);
    std::string newX = NumberText(RoundHalfUp(px - dx));
    std::string newY = NumberText(RoundHalfUp(py - dy));
    fields.Set(1, std::move(newX));
    fields.Set(2, std::move(newY));
}

EditFailure ApplyArcEdit(RecordLineList& lines, const ArcEditValues& values) {
    const EditFailure failure = TrapStepFailure(kArcEditErr, [&] {
        RecordFields fields;
        std::string buffer;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!HasRecordKind(lines[i], RecordKind::Arc)) continue;
            RewriteTrimmed(lines, i, buffer, [&](std::string_view trimmed, std::string& out) {
                EditArcRecord(trimmed, values, fields, out);
            });
        }
    });
    if (!failure) CompactRecordLines(lines);
    return failure;
}

}  // namespace kelo
