#include "edit/arc_edit.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "edit/edit_messages.h"
#include "edit/field_edits.h"
#include "record/numbers.h"
#include "record/record_kind.h"

namespace kelo {
namespace {

constexpr std::int32_t kFillFlag = 32768;
constexpr std::size_t kStyleField = 7;

struct StyleItem {
    std::string_view item;
    std::int32_t code;
};

constexpr StyleItem kLineStyles[] = {
    {"実線", 1}, {"点線", 513}, {"破線", 1025}, {"１点鎖線", 1537}, {"２点鎖線", 2049},
};

std::optional<std::int32_t> LineStyleCode(std::string_view text) {
    for (const StyleItem& style : kLineStyles) {
        if (style.item == text) return style.code;
    }
    return std::nullopt;
}

void WriteArrow(FieldList& fields, std::size_t index, std::string_view comboText) {
    if (comboText == "有") FieldAt(fields, index) = "100";
    if (comboText == "無") FieldAt(fields, index) = "0";
}

void WriteStyle(FieldList& fields, std::string_view comboText) {
    std::string& field = FieldAt(fields, kStyleField);
    const std::int32_t keep = StrictNumber(field) >= kFillFlag ? kFillFlag : 0;
    if (const auto code = LineStyleCode(comboText)) {
        field = IntegerText(keep + *code);
    } else if (comboText == "塗潰し有") {
        field = IntegerText(ToInt32(LeadingNumber(field)) | kFillFlag);
    } else if (comboText == "塗潰し無") {
        field = IntegerText(ToInt32(LeadingNumber(field)) & (kFillFlag - 1));
    }
}

std::string EditArcRecord(const std::string& line, const ArcEditValues& values) {
    FieldList fields = SplitFieldsPadded(line);
    if (!values.startAngle.empty()) FieldAt(fields, 4) = values.startAngle;
    if (!values.endAngle.empty()) FieldAt(fields, 5) = values.endAngle;
    if (!values.radius.empty()) FieldAt(fields, 3) = values.radius;
    WriteArrow(fields, 8, values.startArrow);
    WriteArrow(fields, 9, values.endArrow);
    WriteStyle(fields, values.style);
    if (values.snapStart) SnapArcPointToGrid(fields, 4);
    if (values.snapEnd) SnapArcPointToGrid(fields, 5);
    if (values.snapCentre) {
        SnapFieldToGrid(fields, 1);
        SnapFieldToGrid(fields, 2);
    }
    return JoinTrimmedFields(fields);
}

}  // namespace

void SnapArcPointToGrid(FieldList& fields, std::size_t angleField) {
    const double angle = LeadingNumber(FieldAt(fields, angleField));
    const double radius = LeadingNumber(FieldAt(fields, 3));
    const double t = Radians(angle);
    const double dx = ToSingle(radius * std::cos(t));
    const double dy = ToSingle(radius * std::sin(t));
    std::string& centreX = FieldAt(fields, 1);
    std::string& centreY = FieldAt(fields, 2);
    const double px = SnapToGrid(LeadingNumber(centreX) + dx);
    const double py = SnapToGrid(LeadingNumber(centreY) + dy);
    std::string newX = NumberText(RoundHalfUp(px - dx));
    std::string newY = NumberText(RoundHalfUp(py - dy));
    centreX = std::move(newX);
    centreY = std::move(newY);
}

EditFailure ApplyArcEdit(RecordLineList& lines, const ArcEditValues& values) {
    const EditFailure failure = TrapStepFailure(kArcEditErr, [&] {
        for (std::string& line : lines) {
            if (!HasRecordKind(line, RecordKind::Arc)) continue;
            RewriteTrimmed(
                line, [&](const std::string& trimmed) { return EditArcRecord(trimmed, values); });
        }
    });
    if (!failure) CompactRecordLines(lines);
    return failure;
}

}  // namespace kelo
