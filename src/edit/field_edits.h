#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "record/fields.h"

namespace kelo {

// The multiple of the grid pitch (100) nearest to v, halves going up:
// floor(v / 100 + 0.5) * 100 in double precision.
[[nodiscard]] double SnapToGrid(double v);

// (word AND NOT mask) OR code, in 32-bit arithmetic.
[[nodiscard]] std::int32_t ReplaceBits(std::int32_t word, std::int32_t mask, std::int32_t code);

// Field `index` := NumberText(LeadingNumber(field) + offset). Throws
// StepFailure for a missing field or a sum that cannot be written.
void MoveField(FieldList& fields, std::size_t index, double offset);

// Field `index` := NumberText(SnapToGrid(LeadingNumber(field))). Throws
// StepFailure for a missing field or a value that cannot be written.
void SnapFieldToGrid(FieldList& fields, std::size_t index);

// The LeadingNumber of field `index` as a 32-bit integer (halves to even).
// Throws StepFailure for a missing field or a value beyond 32 bits.
[[nodiscard]] std::int32_t FieldAsInt32(const FieldList& fields, std::size_t index);

// A 32-bit integer written as a decimal integer.
[[nodiscard]] std::string IntegerText(std::int32_t value);

}  // namespace kelo
