#include "edit/field_edits.h"

#include <cmath>

#include "record/numbers.h"

namespace kelo {

double SnapToGrid(double v) {
    return RoundHalfUp(v / 100.0) * 100.0;
}

std::int32_t ReplaceBits(std::int32_t word, std::int32_t mask, std::int32_t code) {
    return (word & ~mask) | code;
}

void MoveField(FieldList& fields, std::size_t index, double offset) {
    std::string& field = FieldAt(fields, index);
    field = NumberText(LeadingNumber(field) + offset);
}

void SnapFieldToGrid(FieldList& fields, std::size_t index) {
    std::string& field = FieldAt(fields, index);
    field = NumberText(SnapToGrid(LeadingNumber(field)));
}

std::int32_t FieldAsInt32(const FieldList& fields, std::size_t index) {
    return ToInt32(LeadingNumber(FieldAt(fields, index)));
}

std::string IntegerText(std::int32_t value) {
    return std::to_string(value);
}

}  // namespace kelo
