#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "record/fields.h"

namespace kelo {

// A record line being rewritten by a text edit: its first fields as views of
// the line, some of them replaced by new texts. Written back, every field is
// trimmed of blanks and the fields are joined with single blanks, as the
// edits write back a line that they split with a padded splitter; fields
// beyond the first FieldHead::kCapacity are carried over as they are (with
// single blanks), so a record of any width costs no list of its fields.
class RecordFields {
  public:
    // SplitFieldsPadded(line).
    void Read(std::string_view line);
    // DropEmptyFieldsAfterText(SplitFieldsQuoted(line)); throws StepFailure
    // when the line holds no double quote.
    void ReadText(std::string_view line);

    [[nodiscard]] bool Has(std::size_t index) const { return head_.Has(index); }
    // The text of field `index`; throws StepFailure when there is none.
    [[nodiscard]] std::string_view At(std::size_t index) const {
        const std::string_view field = head_.At(index);
        return replaced_[index] ? std::string_view(texts_[index]) : field;
    }
    // Field `index` := text; throws StepFailure when there is no such field.
    void Set(std::size_t index, std::string text);

    // Appends the record as JoinTrimmedFields writes it.
    void WriteTo(std::string& out) const;

  private:
    FieldHead head_;
    std::array<std::string, FieldHead::kCapacity> texts_;
    std::bitset<FieldHead::kCapacity> replaced_;
};

// The multiple of the grid pitch (100) nearest to v, halves going up:
// floor(v / 100 + 0.5) * 100 in double precision.
[[nodiscard]] double SnapToGrid(double v);

// (word AND NOT mask) OR code, in 32-bit arithmetic.
[[nodiscard]] std::int32_t ReplaceBits(std::int32_t word, std::int32_t mask, std::int32_t code);

// Field `index` := NumberText(LeadingNumber(field) + offset). Throws
// StepFailure for a missing field or a sum that cannot be written.
void MoveField(RecordFields& fields, std::size_t index, double offset);

// Field `index` := NumberText(SnapToGrid(LeadingNumber(field))). Throws
// StepFailure for a missing field or a value that cannot be written.
void SnapFieldToGrid(RecordFields& fields, std::size_t index);

// The LeadingNumber of field `index` as a 32-bit integer (halves to even).
// Throws StepFailure for a missing field or a value beyond 32 bits.
[[nodiscard]] std::int32_t FieldAsInt32(const RecordFields& fields, std::size_t index);

// A 32-bit integer written as a decimal integer.
[[nodiscard]] std::string IntegerText(std::int32_t value);

}  // namespace kelo
