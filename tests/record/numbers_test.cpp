/*
 * Checks the number helpers used on record fields. LeadingNumber reads the longest numeric prefix
 * and gives 0 when there is none. StrictNumber requires the whole text to be a number and
 * otherwise throws StepFailure. The tests also cover DigitsValue's packed digit reading,
 * NumberText's record text form, the rounding integer conversions with range checks, and
 * ToSingle's saturation to infinity.
 */
#include "record/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "record/failure.h"

namespace kelo {
namespace {

struct LeadingCase {
    const char* text;
    double value;
};

// An exponent marker without digits is not taken, so "1e" gives 1. Blanks are skipped but a tab is
// not, so "\t5" gives 0. Underflow such as "1e-400" gives 0. The "-0" row cannot check the sign,
// because EXPECT_EQ compares doubles with == and -0.0 == 0.0.
TEST(LeadingNumber, ReadsAsFarAsTheNumberGoes) {
    const LeadingCase cases[] = {
        {"12abc", 12},
        {"", 0},
        {"abc", 0},
        {"-5", -5},
        {"   100", 100},
        {"+7", 7},
        {".5", 0.5},
        {"5.", 5},
        {"5.e3", 5000},
        {"1e", 1},
        {"1e+", 1},
        {"2E2", 200},
        {"-.25x", -0.25},
        {"1.5e-1", 0.15},
        {"-", 0},
        {".", 0},
        {"+.e5", 0},
        {"\t5", 0},
        {"1 2", 1},
        {"0x10", 0},
        {"inf", 0},
        {"nan", 0},
        {"1e-400", 0},
        {"00012", 12},
        {"１２", 0},
        // Whole numbers take a short way up to 15 digits; the full scan reads
        // longer ones and those that go on with a point or an exponent.
        {"-0", -0.0},
        {"+", 0},
        {"12.", 12},
        {"12e2", 1200},
        {"7E", 7},
        {"999999999999999", 999999999999999.0},
        {"1234567890123456", 1234567890123456.0},
        {"-000000000000000012", -12},
        {"123456789012345.5", 123456789012345.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingNumber(c.text), c.value);
    }
}

TEST(LeadingNumber, BeyondTheDoubleRangeIsInfinite) {
    EXPECT_EQ(LeadingNumber("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumber("-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumber("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(LeadingNumber("1e99999999999999999999"), std::numeric_limits<double>::infinity());
    // Far out either way, told apart by the first digit's power of ten
    // (-7401 + 9999): infinite, not 0.
    EXPECT_EQ(LeadingNumber("0." + std::string(7400, '0') + "1e9999"),
              std::numeric_limits<double>::infinity());
}

// A view is read only as far as it goes, whatever the bytes after it are.
TEST(LeadingNumber, ReadsNoFurtherThanTheView) {
    const std::string buffer = "-1234.5678e123456";
    // Every prefix length from 0 to 17 is compared with a separate copy of the same prefix, so a
    // read past the view's end would show as a difference.
    for (std::size_t length = 0; length <= buffer.size(); ++length) {
        const std::string_view view(buffer.data(), length);
        SCOPED_TRACE(view);
        EXPECT_EQ(LeadingNumber(view), LeadingNumber(std::string(view)));
    }
    const std::string exponent = "1e12";
    // The view holds only "1e1", so the result is 10, not 1e12.
    EXPECT_EQ(StrictNumber(std::string_view(exponent.data(), 3)), 10);
}

// Runs of 1 to 8 digits, with whatever follows them in the word ignored.
TEST(DigitsValue, ReadsTheDigitsAtTheLowEndOfAWord) {
    for (const char* digits : {"0", "7", "10", "305", "0012", "16384", "32767", "999999", "1234567",
                               "99999999", "00000000"}) {
        SCOPED_TRACE(digits);
        // The appended " 987654" makes every text at least 8 bytes long, so the 8-byte memcpy
        // stays inside the string, and the bytes after the digits are never zeros.
        const std::string text = std::string(digits) + " 987654";
        std::uint64_t word = 0;
        std::memcpy(&word, text.data(), sizeof word);
        EXPECT_EQ(DigitsValue(word, std::strlen(digits)), std::stoull(digits));
    }
}

TEST(StrictNumber, AcceptsOnlyAWholeNumber) {
    // Blanks around the number are allowed; underflow gives 0 and is accepted, but overflow
    // ("1e999") and an exponent without digits fail.
    EXPECT_EQ(StrictNumber("  2.5 "), 2.5);
    EXPECT_EQ(StrictNumber("-3"), -3);
    EXPECT_EQ(StrictNumber("1e-400"), 0);
    for (const char* bad : {"", "   ", "12a", "a", "1e999", "nan", "inf", "0x1", "1 2", "\t1", "-",
                            "1e", "1e+", "2E-"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)StrictNumber(bad), StepFailure);
    }
}

// Values are written with 15 significant digits: 707.1067811865475 gives "707.106781186548", and
// 0.1 + 0.2 gives "0.3". Whole numbers up to 15 digits are written plainly, while 1e15 takes the
// exponent form "1E+15", with at least two exponent digits. Negative zero is written as "0".
TEST(NumberText, WritesRecordForms) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {-30, "-30"},
        {32767, "32767"},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {0.1 + 0.2, "0.3"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {-2.5e-7, "-2.5E-07"},
        {999999999999999, "999999999999999"},
        {1234.5678, "1234.5678"},
        {0.00001, "0.00001"},
        {707.1067811865475, "707.106781186548"},
        {1e-300, "1E-300"},
        {123456789.123456789, "123456789.123457"},
        // Whole numbers are written two digits at a time: every length.
        {9, "9"},
        {10, "10"},
        {99, "99"},
        {100, "100"},
        {-1, "-1"},
        {-10000, "-10000"},
        {999, "999"},
        {1000, "1000"},
        {9999, "9999"},
        {10000, "10000"},
        {32768, "32768"},
        {99999, "99999"},
        {100000, "100000"},
        {4294967295.0, "4294967295"},
        {4294967296.0, "4294967296"},
        {-999999999999999, "-999999999999999"},
        {100000000000000, "100000000000000"},
        // Not whole, but whole in 15 digits: no point is written.
        {123456789012345.6, "123456789012346"},
        {-99999999999999.96, "-100000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText(c.value), c.text);
    }
}

TEST(NumberText, InfinityAndNanFail) {
    EXPECT_THROW((void)NumberText(std::numeric_limits<double>::infinity()), StepFailure);
    EXPECT_THROW((void)NumberText(std::nan("")), StepFailure);
}

TEST(IntegerConversions, RoundHalfToEvenAndCheckRange) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(ToInt16(2.5), 2);
    EXPECT_EQ(ToInt16(3.5), 4);
    EXPECT_EQ(ToInt16(-2.5), -2);
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_EQ(ToInt16(-32768), -32768);
    // 32767.5 rounds to 32768, which is outside the 16-bit range, so the conversion throws even
    // though the value before rounding is below the bound's next integer.
    EXPECT_THROW((void)ToInt16(32767.5), StepFailure);
    EXPECT_THROW((void)ToInt16(-32768.6), StepFailure);
    EXPECT_THROW((void)ToInt16(std::nan("")), StepFailure);
    EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
    EXPECT_THROW((void)ToInt32(2147483648.0), StepFailure);
    EXPECT_EQ(RoundHalfUp(2.5), 3);
    // Halves round toward positive infinity, so -2.5 gives -2, not -3.
    EXPECT_EQ(RoundHalfUp(-2.5), -2);
    EXPECT_EQ(RoundHalfUp(2.4999999999999996), 2);
}

TEST(Numbers, SinglePrecisionSaturatesBeyondTheFloatRange) {
    constexpr float kMax = std::numeric_limits<float>::max();
    EXPECT_EQ(ToSingle(0.1), 0.1F);
    EXPECT_EQ(ToSingle(static_cast<double>(kMax)), kMax);
    EXPECT_EQ(ToSingle(-static_cast<double>(kMax)), -kMax);
    // Even one double step above the float maximum gives infinity, not the float maximum.
    EXPECT_EQ(ToSingle(std::nextafter(static_cast<double>(kMax), 1e300)),
              std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToSingle(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(ToSingle(std::nan(""))));
}

}  // namespace
}  // namespace kelo
