/*
 * Writes the display panel's placement and rotation choices into the attribute word of Ref, Val
 * and Name records. RowFor picks the panel row for a line, or none; ApplyDisplayEdit then rewrites
 * that line through EditTextRecord, which reads text fields, lets WriteGroup replace one masked
 * group of field 5 per combo box that holds a known item, and snaps fields 2 and 3 when the row's
 * grid box is set. Compaction follows only when nothing failed.
 */
#include "edit/display_edit.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "edit/edit_messages.h"
#include "edit/field_edits.h"
#include "record/record_codes.h"
#include "record/record_kind.h"

namespace kelo {
namespace {

struct CodedItem {
    std::string_view item;
    std::int32_t code;
};

constexpr CodedItem kHorizontalCodes[] = {{"横：左", codes::kHorizontalLeft},
                                          {"横：右", codes::kHorizontalRight},
                                          {"横：中", codes::kHorizontalCentre}};
constexpr CodedItem kVerticalCodes[] = {{"縦：上", codes::kVerticalTop},
                                        {"縦：下", codes::kVerticalBottom},
                                        {"縦：中", codes::kVerticalMiddle}};
// Rotation "0" writes code 0 into the rotation group, unlike the empty text, which writes nothing.
constexpr CodedItem kRotationCodes[] = {{"0", 0},
                                        {"90", codes::kRotation90},
                                        {"180", codes::kRotation180},
                                        {"270", codes::kRotation270}};

constexpr std::size_t kAttributeField = 5;

// Exact-match linear search; the empty text and any unknown text give nothing.
std::optional<std::int32_t> CodeOf(std::span<const CodedItem> items, std::string_view text) {
    for (const CodedItem& item : items) {
        if (item.item == text) return item.code;
    }
    return std::nullopt;
}

// Writes one group of the attribute word when the combo box holds an item.
void WriteGroup(RecordFields& fields, std::span<const CodedItem> items, std::string_view comboText,
                std::int32_t mask) {
    const auto code = CodeOf(items, comboText);
    if (!code) return;
    // The word is read afresh for each group, so the three groups stack up in the one field.
    const std::int32_t word = FieldAsInt32(fields, kAttributeField);
    fields.Set(kAttributeField, IntegerText(ReplaceBits(word, mask, *code)));
}

void EditTextRecord(std::string_view line, const DisplayRowValues& row, RecordFields& fields,
                    std::string& out) {
    fields.ReadText(line);
    // Horizontal placement uses a write mask of its own, separate from the vertical and rotation
    // masks.
    WriteGroup(fields, kHorizontalCodes, row.horizontal, codes::kHorizontalWriteMask);
    WriteGroup(fields, kVerticalCodes, row.vertical, codes::kVerticalMask);
    WriteGroup(fields, kRotationCodes, row.rotation, codes::kRotationMask);
    if (row.grid) {
        SnapFieldToGrid(fields, 2);
        SnapFieldToGrid(fields, 3);
    }
    fields.WriteTo(out);
}

// The row that edits line i, or nothing. A Name record right after a Pin
// record is that pin's name and is left alone.
const DisplayRowValues* RowFor(const RecordLineList& lines, std::size_t i,
                               const DisplayEditValues& values) {
    const auto kind =
        FindRecordKind(lines[i], {RecordKind::Ref, RecordKind::Val, RecordKind::Name});
    if (!kind) return nullptr;
    switch (*kind) {
        case RecordKind::Ref:
            return &values.ref;
        case RecordKind::Val:
            return &values.val;
        default:
            // The i > 0 test keeps the first line from looking back; a Name directly after a Pin
            // is skipped.
            if (i > 0 && HasRecordKind(lines[i - 1], RecordKind::Pin)) return nullptr;
            return &values.name;
    }
}

}  // namespace

EditFailure ApplyDisplayEdit(RecordLineList& lines, const DisplayEditValues& values) {
    const EditFailure failure = TrapStepFailure(kDisplayEditErr, [&] {
        RecordFields fields;
        std::string buffer;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const DisplayRowValues* row = RowFor(lines, i, values);
            if (row == nullptr) continue;
            RewriteTrimmed(lines, i, buffer, [&](std::string_view trimmed, std::string& out) {
                EditTextRecord(trimmed, *row, fields, out);
            });
        }
    });
    if (!failure) CompactRecordLines(lines);
    return failure;
}

}  // namespace kelo
