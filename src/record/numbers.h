#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelo {

// The numeric value at the start of `text`: after leading blanks, an optional
// sign, digits with an optional point and digits (or a point and digits), and
// an optional exponent with at least one digit. A text that does not start
// with a number reads as 0. Beyond the double range: plus or minus infinity;
// too small for a double: 0. Never fails.
[[nodiscard]] double LeadingNumber(std::string_view text);

// The value of a text that is a number as a whole (blanks around it allowed),
// with the grammar of LeadingNumber. Throws StepFailure for any other text,
// the empty text, and values beyond the double range.
[[nodiscard]] double StrictNumber(std::string_view text);

// The field text of a number: whole numbers below 10^15 in magnitude as plain
// integers ("0", "-30", "32767"); other values rounded to 15 significant
// digits with trailing zeros dropped, in plain decimal ("0.5", "-2.25"), or in
// exponent form for magnitudes from 10^15 and non-integral magnitudes below
// 10^-5 ("1E+15", "-2.5E-07"). Throws StepFailure for infinity and NaN.
[[nodiscard]] std::string NumberText(double value);

// Appends NumberText(value) to `out`; the same failures.
void AppendNumberText(std::string& out, double value);

// The largest whole number not above value + 0.5 (halves go up).
[[nodiscard]] double RoundHalfUp(double value);

// π as every angle of the program uses it.
inline constexpr double kPi = 3.141592654;

// Degrees to radians with kPi: (degrees × π) / 180.
[[nodiscard]] inline double Radians(double degrees) {
    return (degrees * kPi) / 180.0;
}

// A double stored in single precision. Beyond the float range it becomes an
// infinity of its sign (the plain conversion would be undefined there); NaN
// stays NaN.
[[nodiscard]] float ToSingle(double value);

// Conversions to 16-bit and 32-bit integers: halves round to even; a value
// outside the type's range (or NaN) throws StepFailure.
[[nodiscard]] std::int16_t ToInt16(double value);
[[nodiscard]] std::int32_t ToInt32(double value);

}  // namespace kelo
