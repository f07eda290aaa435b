/*
 * Moves records by the common panel's X and Y offsets and optionally strips fonts. ApplyCommonEdit
 * finds each line's kind among kKindOrder, blanks Font lines when stripping, and rewrites the
 * others through MoveRecord, which reads the fields, adds the offsets to the coordinate fields
 * that FieldsToMove picks for the kind and clears the font flag of text records. Compaction runs
 * only after a loop without failure.
 */
#include "edit/common_edit.h"

#include <span>

#include "edit/edit_messages.h"
#include "edit/field_edits.h"
#include "record/numbers.h"
#include "record/record_codes.h"
#include "record/record_kind.h"

namespace kelo {
namespace {

constexpr RecordKind kKindOrder[] = {
    RecordKind::Part, RecordKind::Line, RecordKind::Arc,  RecordKind::Pin,
    RecordKind::No,   RecordKind::Name, RecordKind::Ref,  RecordKind::Val,
    RecordKind::Text, RecordKind::Junc, RecordKind::Font,
};

constexpr std::size_t kAttributeField = 5;

// Field indices per kind: Part has three points in fields 1 to 6, Line and Pin two, Arc and Junc
// one, text records one at fields 2 and 3.
constexpr std::size_t kPartX[] = {1, 3, 5};
constexpr std::size_t kPartY[] = {2, 4, 6};
constexpr std::size_t kTwoPointX[] = {1, 3};
constexpr std::size_t kTwoPointY[] = {2, 4};
constexpr std::size_t kOnePointX[] = {1};
constexpr std::size_t kOnePointY[] = {2};
constexpr std::size_t kTextX[] = {2};
constexpr std::size_t kTextY[] = {3};

// The fields that take the X offset and those that take the Y offset.
struct MovedFields {
    std::span<const std::size_t> x;
    std::span<const std::size_t> y;
};

MovedFields FieldsToMove(RecordKind kind) {
    switch (kind) {
        case RecordKind::Part:
            return {kPartX, kPartY};
        case RecordKind::Line:
        case RecordKind::Pin:
            return {kTwoPointX, kTwoPointY};
        case RecordKind::Arc:
        case RecordKind::Junc:
            return {kOnePointX, kOnePointY};
        // Font lines never get here, since the loop handles them before MoveRecord.
        default:  // the text kinds
            return {kTextX, kTextY};
    }
}

void MoveRecord(std::string_view line, RecordKind kind, double dx, double dy, bool stripFonts,
                RecordFields& fields, std::string& out) {
    const bool textKind = IsTextKind(kind);
    if (textKind) {
        fields.ReadText(line);
    } else {
        fields.Read(line);
    }
    const MovedFields moved = FieldsToMove(kind);
    for (const std::size_t index : moved.x) MoveField(fields, index, dx);
    for (const std::size_t index : moved.y) MoveField(fields, index, dy);
    if (textKind && stripFonts) {
        const std::int32_t word = ToInt32(LeadingNumber(fields.At(kAttributeField)));
        fields.Set(kAttributeField, IntegerText(word & ~codes::kFontFlag));
    }
    fields.WriteTo(out);
}

}  // namespace

EditFailure ApplyCommonEdit(RecordLineList& lines, const CommonEditValues& values) {
    // The offsets are read once, outside the trap, from the leading numbers of the two boxes.
    const double dx = LeadingNumber(values.xOffset);
    const double dy = LeadingNumber(values.yOffset);
    const EditFailure failure = TrapStepFailure(kCommonEditErr, [&] {
        RecordFields fields;
        std::string buffer;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto kind = FindRecordKind(lines[i], kKindOrder);
            if (!kind) continue;
            if (*kind == RecordKind::Font) {
                // The line is set to a bare line feed rather than erased, so the indices of the
                // loop stay valid.
                if (values.stripFonts) lines.Set(i, "\n");
                continue;
            }
            RewriteTrimmed(lines, i, buffer, [&](std::string_view trimmed, std::string& out) {
                MoveRecord(trimmed, *kind, dx, dy, values.stripFonts, fields, out);
            });
        }
    });
    if (!failure) CompactRecordLines(lines);
    return failure;
}

}  // namespace kelo
