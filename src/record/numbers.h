#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kelo {

// The numeric value at the start of `text`: after leading blanks, an optional
// sign, digits with an optional point and digits (or a point and digits), and
// an optional exponent with at least one digit. A text that does not start
// with a number reads as 0. Beyond the double range: plus or minus infinity;
// too small for a double: 0. Never fails.
[[nodiscard]] inline double LeadingNumber(std::string_view text);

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

// The most bytes that NumberText writes.
inline constexpr std::size_t kNumberTextRoom = 32;

// Writes NumberText(value) at `out`, which has room for kNumberTextRoom
// bytes, and returns the end of what it wrote; the same failures.
[[nodiscard]] char* PutNumberText(char* out, double value);

// PutNumberText of a whole value below 10^15 in magnitude, the common field:
// its digits, two at a time from the last, after a "-" when negative. `out`
// needs room for 8 bytes even for fewer digits: a value from 0 to 99999 is
// stored as 8 bytes at once, those past the returned end left as scratch.
[[nodiscard]] inline char* PutWholeNumber(char* out, long long value);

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

namespace detail {
// LeadingNumber of the text from `start` (after its blanks) by the full scan.
[[nodiscard]] double ScanLeadingNumber(std::string_view text, std::size_t start);
}  // namespace detail

// Words are stored lowest address first.
static_assert(std::endian::native == std::endian::little);

namespace detail {
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline std::size_t DigitCount(unsigned long long value) {
    std::size_t count = 1;
    for (; value >= 10000; value /= 10000) count += 4;
    return count + (value >= 10) + (value >= 100) + (value >= 1000);
}
}  // namespace detail

inline char* PutWholeNumber(char* out, long long value) {
    if (value >= 0 && value < 100000) {
        // Five digits with leading zeros, the first at the lowest byte; the
        // leading zeros are shifted out and eight bytes stored at once.
        const auto v = static_cast<std::uint32_t>(value);
        const std::uint32_t d0 = v / 10000;
        const std::uint32_t d1 = v / 1000 % 10;
        const std::uint32_t d2 = v / 100 % 10;
        const std::uint32_t d3 = v / 10 % 10;
        const std::uint32_t d4 = v % 10;
        std::uint64_t digits = 0x3030303030ULL | d0 | d1 << 8 | d2 << 16 |
                               static_cast<std::uint64_t>(d3) << 24 |
                               static_cast<std::uint64_t>(d4) << 32;
        const std::size_t count =
            std::size_t{1} + (v >= 10) + (v >= 100) + (v >= 1000) + (v >= 10000);
        digits >>= 8 * (5 - count);
        std::memcpy(out, &digits, sizeof digits);
        return out + count;
    }
    if (value < 0) *out++ = '-';
    auto magnitude = static_cast<unsigned long long>(value < 0 ? -value : value);
    char* const end = out + detail::DigitCount(magnitude);
    char* p = end;
    while (magnitude >= 100) {
        const auto pair = static_cast<std::size_t>(magnitude % 100) * 2;
        magnitude /= 100;
        p -= 2;
        p[0] = detail::kDigitPairs[pair];
        p[1] = detail::kDigitPairs[pair + 1];
    }
    if (magnitude >= 10) {
        const auto pair = static_cast<std::size_t>(magnitude) * 2;
        p[-2] = detail::kDigitPairs[pair];
        p[-1] = detail::kDigitPairs[pair + 1];
    } else {
        p[-1] = static_cast<char>('0' + magnitude);
    }
    return end;
}

// The value of the 1 to 8 ASCII digits in the lowest `count` bytes of `word`
// (read from memory lowest address first): three multiplications instead of a
// loop over the digits.
[[nodiscard]] inline std::uint64_t DigitsValue(std::uint64_t word, std::size_t count) {
    // Move the digits to the top; the bytes shifted in read as leading zeros.
    std::uint64_t v = (word << (8 * (8 - count))) & 0x0F0F0F0F0F0F0F0FULL;
    v = (v * 2561) >> 8;  // pairs: 10 × first + second
    v = ((v & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
    return ((v & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32;
}

inline double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    // Whole numbers of up to 15 digits, the common field, read on a short way
    // that gives what the full scan gives.
    const bool negative = i < text.size() && text[i] == '-';
    if (negative || (i < text.size() && text[i] == '+')) ++i;
    const std::size_t digitsStart = i;
    long long whole = 0;
    while (i < text.size() && i - digitsStart < 15 && text[i] >= '0' && text[i] <= '9') {
        whole = whole * 10 + (text[i] - '0');
        ++i;
    }
    if (i == digitsStart) return detail::ScanLeadingNumber(text, start);
    if (i < text.size()) {
        const char next = text[i];
        if ((next >= '0' && next <= '9') || next == '.' || next == 'e' || next == 'E') {
            return detail::ScanLeadingNumber(text, start);
        }
    }
    const auto magnitude = static_cast<double>(whole);
    return negative ? -magnitude : magnitude;
}

}  // namespace kelo
