/*
 * Keeps a record line's leading fields and marks which of them have been replaced by new texts, so
 * that a line can be written back with only the changed fields differing. The helper functions
 * each read a field's leading number, change it, and store the result through Set. Call Read or
 * ReadText before At or Set.
 */
#include "edit/field_edits.h"

#include <cmath>

#include "record/numbers.h"
#include "record/text.h"

namespace kelo {

void RecordFields::Read(std::string_view line) {
    SplitFieldHead(line, head_);
    // The replacement marks are cleared so that texts set for the previous line are not written
    // into this one.
    replaced_.reset();
}

void RecordFields::ReadText(std::string_view line) {
    SplitTextRecordHead(line, head_);
    replaced_.reset();
}

void RecordFields::Set(std::size_t index, std::string text) {
    (void)head_.At(index);
    texts_[index] = std::move(text);
    replaced_.set(index);
}

void RecordFields::WriteTo(std::string& out) const {
    for (std::size_t i = 0; i < head_.count; ++i) {
        if (i != 0) out += kBlank;
        // Only replaced fields are trimmed here.
        out += replaced_[i] ? TrimBlanks(texts_[i]) : head_.fields[i];
    }
    if (!head_.rest.empty()) {
        out += kBlank;
        // Fields beyond the head's capacity keep their text, but each run of blanks between them
        // is reduced to one.
        AppendSingleBlanked(out, head_.rest);
    }
}

double SnapToGrid(double v) {
    // For example, 150 gives 1.5, which rounds to 2, so the result is 200; 149 gives 100.
    return RoundHalfUp(v / 100.0) * 100.0;
}

std::int32_t ReplaceBits(std::int32_t word, std::int32_t mask, std::int32_t code) {
    // The code is not masked, so any bits it has outside the mask are also set. For example, word
    // 0x13, mask 0x7 and code 0x2 give 0x12.
    return (word & ~mask) | code;
}

void MoveField(RecordFields& fields, std::size_t index, double offset) {
    fields.Set(index, NumberText(LeadingNumber(fields.At(index)) + offset));
}

void SnapFieldToGrid(RecordFields& fields, std::size_t index) {
    fields.Set(index, NumberText(SnapToGrid(LeadingNumber(fields.At(index)))));
}

std::int32_t FieldAsInt32(const RecordFields& fields, std::size_t index) {
    return ToInt32(LeadingNumber(fields.At(index)));
}

std::string IntegerText(std::int32_t value) {
    return std::to_string(value);
}

}  // namespace kelo
