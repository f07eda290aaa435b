/*
 * Reads numbers from field text, writes them back as field text, and converts doubles to narrower
 * types. ScanNumber is the one parser: StrictNumber requires it to cover the whole text between
 * blanks without overflow, and the header's LeadingNumber falls back to it through
 * ScanLeadingNumber. On the writing side, PutNumberText sends whole values below 10^15 to
 * PutWholeNumber and everything else to NumberText. NumberText places the fifteen significant
 * digits from Digits15 in plain or exponent form. Failures throw StepFailure; ScanNumber itself
 * never throws, it only flags overflow.
 */
#include "record/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "record/failure.h"

namespace kelo {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

struct ScannedNumber {
    double value = 0.0;
    std::size_t end = 0;  // one past the last character of the number
    bool found = false;
    bool overflow = false;
};

// Scans the number grammar starting at `pos` (no leading blanks skipped).
ScannedNumber ScanNumber(std::string_view text, std::size_t pos) {
    ScannedNumber result;
    std::size_t i = pos;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    std::size_t intDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++intDigits;
    std::size_t fracDigits = 0;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && IsDigit(text[j])) ++j, ++fracDigits;
        // A point is taken only next to a digit: "5." and ".5" consume it, while a bare "." leaves
        // nothing to read.
        if (intDigits > 0 || fracDigits > 0) i = j;
    }
    // No mantissa digits: found stays false and end stays 0, which StrictNumber rejects and
    // LeadingNumber reads as 0.
    if (intDigits == 0 && fracDigits == 0) return result;
    const std::size_t mantissaEnd = i;

    // Exponent: only when at least one digit follows "e" and its sign.
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        // "1e" or "1e+" has no exponent digit, so the number ends before the "e" and reads as 1.
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) {
                // The exponent stops growing once it reaches 10^9, so a long run of exponent
                // digits cannot overflow; those digits are still consumed.
                if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (expNegative) exponent = -exponent;
            i = j;
        }
    }
    result.found = true;
    result.end = i;

    // Plain whole numbers of up to 15 digits are exact in a double: read them
    // without the general conversion.
    if (fracDigits == 0 && intDigits <= 15 && i == mantissaStart + intDigits) {
        long long whole = 0;
        for (std::size_t k = mantissaStart; k < i; ++k) whole = whole * 10 + (text[k] - '0');
        const auto magnitude = static_cast<double>(whole);
        result.value = negative ? -magnitude : magnitude;
        return result;
    }

    // The span runs from after the sign through the exponent; the sign is applied once, at the
    // end.
    const std::string_view digits = text.substr(mantissaStart, i - mantissaStart);
    double magnitude = 0.0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude,
                                           std::chars_format::general);
    // Example "12e400": integerDigits 2, so leadingPower is 1 + 400 = 401 > 0, which gives
    // infinity and overflow. "0.001e-400" gives fractionZeros 2 and leadingPower -3 - 400 = -403,
    // so it reads as 0.
    if (ec == std::errc::result_out_of_range || ptr != digits.data() + digits.size()) {
        // from_chars reports overflow and underflow alike: tell them apart by
        // the power of ten of the first significant digit.
        long long integerDigits = 0;  // significant digits before the point
        long long fractionZeros = 0;  // zeros after the point before a significant digit
        bool nonZero = false;
        std::size_t k = mantissaStart;
        for (; k < mantissaEnd && text[k] != '.'; ++k) {
            if (nonZero || text[k] != '0') {
                nonZero = true;
                ++integerDigits;
            }
        }
        if (!nonZero) {
            // The ++k steps over the point. Without a point, k passes mantissaEnd and nonZero
            // stays false.
            for (++k; k < mantissaEnd && text[k] == '0'; ++k) ++fractionZeros;
            nonZero = k < mantissaEnd;
        }
        const long long leadingPower =
            (integerDigits > 0 ? integerDigits - 1 : -fractionZeros - 1) + exponent;
        if (nonZero && leadingPower > 0) {
            magnitude = std::numeric_limits<double>::infinity();
            result.overflow = true;
        } else {
            magnitude = 0.0;
        }
    }
    result.value = negative ? -magnitude : magnitude;
    return result;
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    return pos;
}

std::string Digits15(double value, int& exponent) {
    // d.dddddddddddddde±x: fifteen significant digits, locale independent.
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::scientific, 14);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const auto e = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (IsDigit(c)) digits.push_back(c);
    }
    exponent = 0;
    // The sign test skips a '+', which integer from_chars rejects; a '-' is left for from_chars to
    // read. Example: 0.1 prints as "1.00000000000000e-01", giving digits "1" after the trim and
    // exponent -1.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits;
}

}  // namespace

double detail::ScanLeadingNumber(std::string_view text, std::size_t start) {
    return ScanNumber(text, start).value;
}

double StrictNumber(std::string_view text) {
    const std::size_t start = SkipBlanks(text, 0);
    const ScannedNumber number = ScanNumber(text, start);
    // " 12 " gives 12; "12x", "" and "1e999" all throw.
    if (!number.found || number.overflow || SkipBlanks(text, number.end) != text.size()) {
        throw StepFailure("not a number");
    }
    return number.value;
}

char* PutNumberText(char* out, double value) {
    if (!std::isfinite(value)) throw StepFailure("number cannot be written");
    // The magnitude test keeps the cast to long long defined. A value with a fraction, such as
    // 2.5, fails the comparison and goes to NumberText.
    if (std::fabs(value) < 1e15) {
        const auto whole = static_cast<long long>(value);
        // Whole numbers, the common case.
        if (static_cast<double>(whole) == value) return PutWholeNumber(out, whole);
    }
    // NumberText calls back here only for whole values below 10^15. Those never reach this line,
    // so the two calls cannot loop.
    const std::string text = NumberText(value);
    return std::copy(text.begin(), text.end(), out);
}

void AppendNumberText(std::string& out, double value) {
    // PutWholeNumber may store eight bytes for a shorter number, so it writes into this buffer and
    // only the used part is appended.
    std::array<char, kNumberTextRoom> buffer{};
    const char* end = PutNumberText(buffer.data(), value);
    out.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

std::string NumberText(double value) {
    if (!std::isfinite(value)) throw StepFailure("number cannot be written");
    const double magnitude = std::fabs(value);
    if (magnitude < 1e15 && value == std::trunc(value)) {
        std::array<char, kNumberTextRoom> buffer{};
        return std::string(buffer.data(), PutNumberText(buffer.data(), value));
    }
    int exponent = 0;
    const std::string digits = Digits15(magnitude, exponent);
    std::string text = value < 0 ? "-" : "";
    // Example 2.5e-7: digits "25", exponent -7, giving "2.5E-07". The exponent always has at least
    // two digits.
    if (magnitude >= 1e15 || magnitude < 1e-5) {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const int absExponent = exponent < 0 ? -exponent : exponent;
        if (absExponent < 10) text += '0';
        text += std::to_string(absExponent);
        return text;
    }
    // Example 123.45: digits "12345", exponent 2, so the first three digits come before the point,
    // giving "123.45". Example 0.00123: exponent -3 gives "0." then two zeros then "123".
    if (exponent >= 0) {
        const auto intLength = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intLength) {
            text += digits;
            text.append(intLength - digits.size(), '0');
        } else {
            text.append(digits, 0, intLength);
            text += '.';
            text.append(digits, intLength);
        }
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}

// Example -2.5: floor(-2.0) gives -2, so halves move toward plus infinity.
double RoundHalfUp(double value) {
    return std::floor(value + 0.5);
}

float ToSingle(double value) {
    constexpr auto kMax = static_cast<double>(std::numeric_limits<float>::max());
    // The range is tested before the cast, which would be undefined out of range. NaN fails both
    // tests and converts to NaN.
    if (value > kMax) return std::numeric_limits<float>::infinity();
    if (value < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

namespace {
template <typename Int>
Int ToInteger(double value) {
    // A whole value inside the range is itself: no rounding to do.
    constexpr auto kMin = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr auto kMax = static_cast<double>(std::numeric_limits<Int>::max());
    // NaN fails this test and is caught by the negated check below.
    if (value >= kMin && value <= kMax) {
        const auto whole = static_cast<Int>(value);
        if (static_cast<double>(whole) == value) return whole;
    }
    // Examples: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);  // default mode: halves to even
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Int>::max()))) {
        // The test is written negated so that NaN, which fails every comparison, throws along with
        // out-of-range values.
        throw StepFailure("overflow");
    }
    return static_cast<Int>(rounded);
}
}  // namespace

std::int16_t ToInt16(double value) {
    return ToInteger<std::int16_t>(value);
}
std::int32_t ToInt32(double value) {
    return ToInteger<std::int32_t>(value);
}

}  // namespace kelo
