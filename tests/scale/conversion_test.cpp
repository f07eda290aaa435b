/*
 * Tests ConvertRecordText, which scales the numbers in a line-based record text by a factor and
 * returns either the converted text or a ConversionRefusal. The Conversion helper sets the state's
 * scale factor and rounding addend before each call. Converted and Refused unwrap the result and
 * fail the test when the other alternative comes back. The cases cover per-kind field scaling, the
 * 255 cap on arrow fields, CRLF joining, how the last line decides on unexpected data, the range
 * refusal and its lasting release, single-precision factors, the pin length rule and text size
 * overrides.
 */
#include "scale/conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kelo {
namespace {

// Callable fixture whose options and state live as long as the instance, so state such as
// rangeCheckReleased carries over from one call to the next on the same object.
struct Conversion {
    float factor = 1.0F;
    ConversionOptions options;
    ConversionState state;

    // Every call overwrites scaleFactor and roundingAddend, so a change to factor between calls
    // takes effect on the next call while the rest of the state is kept.
    ConversionOutcome operator()(const std::string& text) {
        state.scaleFactor = factor;
        state.roundingAddend = 0.5F;
        return ConvertRecordText(text, options, state);
    }
};

// On a refusal it records a non-fatal failure naming the refusal and returns an empty string, so
// the caller's comparison fails as well.
std::string Converted(const ConversionOutcome& outcome) {
    if (const auto* text = std::get_if<std::string>(&outcome)) return *text;
    ADD_FAILURE() << "refused: " << RefusalMessage(std::get<ConversionRefusal>(outcome));
    return {};
}

// On a successful conversion it records a failure showing the text and returns UnexpectedData,
// leaving the caller's expectation to be checked as usual.
ConversionRefusal Refused(const ConversionOutcome& outcome) {
    if (const auto* refusal = std::get_if<ConversionRefusal>(&outcome)) return *refusal;
    ADD_FAILURE() << "converted: " << std::get<std::string>(outcome);
    return ConversionRefusal::UnexpectedData;
}

// Exact single-precision 1/√2 and √2, for cases whose expected output depends on these values
// rather than on 0.7 or 1.4.
const float kInvSqrt2 = static_cast<float>(1.0 / std::sqrt(2.0));
const float kSqrt2 = static_cast<float>(std::sqrt(2.0));

// Worked rounding: at factor 0.5, "Junc 101 99" gives 50.5 + 0.5 → 51 and 49.5 + 0.5 → 50, and
// "Junc 1 1" gives 0.5 + 0.5 → 1, so 0.5 is added and the result truncated. At factor 2, Line's
// last two fields 100 200 become 200 and 400, and 400 is capped at 255.
TEST(ConvertRecordText, ScalesOneLinePerRecordKind) {
    struct Case {
        float factor;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {2.0F, "Line 100 200 300 400 8 1 0 0", "Line 200 400 600 800 8 1 0 0"},
        {2.0F, "Line 1 1 1 1 8 1 100 200", "Line 2 2 2 2 8 1 200 255"},
        {2.0F, "Arc 1 1 1 0 90 0 1 127 128", "Arc 2 2 2 0 90 0 1 254 255"},  // the cap's edge
        // Arrows are not capped below: from 10^15 in magnitude, exponent form.
        {2.0F, "Line 1 1 1 1 8 1 -499999999999999 -500000000000000",
         "Line 2 2 2 2 8 1 -999999999999998 -1E+15"},
        {0.5F, "Junc 101 99", "Junc 51 50"},
        {0.5F, "Junc 1 1", "Junc 1 1"},
        {1.0F, "Junc 100.5 7", "Junc 101 7"},
        // A field's number ends at its first byte that is no digit: ':' (the
        // byte after '9') and the letters 'p' to 'y' too.
        {2.0F, "Junc 12:4 9y", "Junc 24 18"},
        {2.0F, "Junc 7p 99:", "Junc 14 198"},
        {2.0F, "Part 1 2 3 4 5 6 7 8 9 x", "Part 2 4 6 8 10 12 7 8 9 x"},
        {2.0F, "Arc 100 200 300 45 90 6 7 100 200 x", "Arc 200 400 600 45 90 6 7 200 255 x"},
        {2.0F, "Pin 100 50 200 50 3", "Pin 200 100 400 100 3"},
        {2.0F, "Ref \"U1\" 100 200 50 6", "Ref \"U1\" 200 400 100 6"},
        {0.5F, "Val \"10k\" 100 200 65 0", "Val \"10k\" 50 100 33 0"},
        {0.5F, "No \"1\" 100 200 9 0", "No \"1\" 50 100 5 0"},
        {1.0F, "Name \"two  words\"   10   20  30 1", "Name \"two  words\" 10 20 30 1"},
        {1.0F, "  Line  1  2 3 4 8 1 0 0", "Line 1 2 3 4 8 1 0 0"},
        // Several blanks after the closing quote read like one.
        {2.0F, "Text \"a\"   10 20 30 0", "Text \"a\" 20 40 60 0"},
        {1.0F, "PartEnd", "PartEnd"},
        {1.0F, "Font 0 12 \"x\"", "Font 0 12 \"x\""},
        {1.0F, "   ", ""},
        // A quoted text holding a keyword does not change the record's kind.
        {2.0F, "Ref \"Line 1\" 1 2 3 4", "Ref \"Line 1\" 2 4 6 4"},
    };
    // A fresh Conversion for each case, so no release state leaks from one case into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        Conversion run;
        run.factor = c.factor;
        // Input ends in LF and output must end in CRLF, so even a single record is rejoined with
        // CRLF.
        EXPECT_EQ(Converted(run(std::string(c.in) + "\n")), std::string(c.out) + "\r\n");
    }
}

// Lines of unknown kind and empty lines stay in place unchanged, and only recognised records are
// scaled.
TEST(ConvertRecordText, KeepsLinesInPlaceAndJoinsWithCrLf) {
    Conversion run;
    run.factor = 2.0F;
    EXPECT_EQ(Converted(run("Junc 1 2\r\nwhat is this\r\n\r\nJunc 3 4\r\n")),
              "Junc 2 4\r\nwhat is this\r\n\r\nJunc 6 8\r\n");
    // Without the final line end, a last PartEnd is still recognised.
    EXPECT_EQ(Converted(run("Junc 1 2\r\nPartEnd")), "Junc 2 4\r\nPartEnd");
    // A lone CR cuts the line there.
    EXPECT_EQ(Converted(run("Junc 1 2\rJunc 9 9\n")), "Junc 2 4\r\n");
}

// A last line without a line end is refused, whether it is a record or rubbish, but unknown lines
// that end in LF pass through. PartEnd with no line end is the one exception, shown in the test
// above.
TEST(ConvertRecordText, OnlyTheLastLineDecidesOnUnexpectedData) {
    Conversion run;
    EXPECT_EQ(Refused(run("Junc 1 2")), ConversionRefusal::UnexpectedData);  // no LF at all
    EXPECT_EQ(Refused(run("Junc 1 2\nrubbish")), ConversionRefusal::UnexpectedData);
    EXPECT_EQ(Converted(run("Junc 1 2\nrubbish\n")), "Junc 1 2\r\nrubbish\r\n");
    // Blanks around the rubbish don't make the unterminated last line acceptable.
    EXPECT_EQ(Refused(run("Junc 1 2\n   rubbish  ")), ConversionRefusal::UnexpectedData);
}

// Each text names a recognised kind but has a missing or unusable field, and each must be refused
// rather than passed through unchanged.
TEST(ConvertRecordText, FailuresInsideARecordAreUnexpectedData) {
    const char* texts[] = {
        "Line 1 2 3 4 5\n",       // fields up to 5 only
        "Line 1 2 3 4 5 6 7\n",   // no field 8
        "Arc 1 2 3 4 5 6 7 8\n",  // no field 9
        "Part 1 2 3 4 5\n",       // no field 6
        "Pin 1 2 3\n",            // no field 4
        "Junc 1\n",               // no field 2
        "Ref U1 1 2 3 0\n",       // no quote
        "Ref \"U1\" 1 2\n",       // no size field
        "Junc 1e999 1\n",         // a value that cannot be written
        "Junc 3000000000 1\n",    // beyond 32 bits
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Conversion run;
        EXPECT_EQ(Refused(run(text)), ConversionRefusal::UnexpectedData);
    }
    // An override of the part text size that is requested but empty makes an otherwise well-formed
    // Ref unconvertible.
    Conversion emptySize;
    emptySize.options.partTextSizeGiven = true;
    emptySize.options.partTextSizeText = "";
    EXPECT_EQ(Refused(emptySize("Ref \"U1\" 1 2 3 0\n")), ConversionRefusal::UnexpectedData);
}

// At factor 2, 16383 → 32766 converts but 16384 → 32768 is refused, so the limit falls between
// those converted values. The Arc radius 20000 → 40000 and the Ref coordinate 16384 are refused
// the same way.
TEST(ConvertRecordText, RangeRefusalAndItsRelease) {
    Conversion run;
    run.factor = 2.0F;
    EXPECT_EQ(Converted(run("Junc 16383 0\n")), "Junc 32766 0\r\n");
    // OutOfRange is reported even though the unterminated "rubbish" line would otherwise give
    // UnexpectedData.
    EXPECT_EQ(Refused(run("Junc 16384 0\nrubbish")), ConversionRefusal::OutOfRange);
    EXPECT_EQ(Refused(run("Arc 100 100 20000 0 90 0 0 0 0\n")), ConversionRefusal::OutOfRange);
    EXPECT_EQ(Refused(run("Ref \"x\" 16384 1 10 0\n")), ConversionRefusal::OutOfRange);
    run.factor = -1.0F;
    // While not released, a negative factor is refused even when the result -1 is small.
    EXPECT_EQ(Refused(run("Junc 1 0\n")), ConversionRefusal::OutOfRange);
    // Arrow sizes and pin length moves are not range-checked.
    run.factor = 1.0F;
    // Arrow fields are neither range-checked nor raised: -5 stays -5, and 99999 is only capped to
    // 255.
    EXPECT_EQ(Converted(run("Line 1 1 1 1 8 1 -5 99999\n")), "Line 1 1 1 1 8 1 -5 255\r\n");

    // Once a conversion ran with the release requested, the release stays.
    run.factor = 2.0F;
    run.options.rangeCheckReleaseRequested = true;
    // The release lets 32768 through and is stored in state.rangeCheckReleased.
    EXPECT_EQ(Converted(run("Junc 16384 0\n")), "Junc 32768 0\r\n");
    run.options.rangeCheckReleaseRequested = false;
    // The request is now cleared, but the stored release still applies.
    EXPECT_EQ(Converted(run("Junc 16384 0\n")), "Junc 32768 0\r\n");
    EXPECT_TRUE(run.state.rangeCheckReleased);

    // Released: negative factors give negative points and arrows, sizes stay positive.
    run.factor = -1.0F;
    // Points and arrows take the factor's sign (100 → -100), while the Ref size 50 stays positive.
    EXPECT_EQ(Converted(run("Line 1 2 3 4 8 1 100 300\nRef \"U\" 5 6 50 0\n")),
              "Line -1 -2 -3 -4 8 1 -100 -300\r\nRef \"U\" -5 -6 50 0\r\n");
}

// Worked values: 1000 × 1/√2 ≈ 707.1 → 707 and 5 × 1/√2 ≈ 3.54 → 4. The float 0.7F lies just below
// 0.7, so 5 scales to just under 3.5 and 15 to just under 10.5, and the test expects 3 and 10.
TEST(ConvertRecordText, SinglePrecisionFactors) {
    struct Case {
        float factor;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {kInvSqrt2, "Junc 1000 5\n", "Junc 707 4\r\n"},
        {0.7F, "Junc 1000 5\n", "Junc 700 3\r\n"},
        {0.7F, "Junc 15 0\n", "Junc 10 0\r\n"},
        {kSqrt2, "Junc 1000 0\n", "Junc 1414 0\r\n"},
        {1.4F, "Junc 1000 0\n", "Junc 1400 0\r\n"},
        {1.1F, "Junc 10000 0\n", "Junc 11000 0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        Conversion run;
        run.factor = c.factor;
        EXPECT_EQ(Converted(run(c.in)), c.out);
    }
}

// Pin length 200 sets the far end 200 units from the first point along the pin's axis: 1300 → 1200
// and 700 → 800 on x, 1000 → 1100 on y. A zero-length pin gets y1 - 200, and a diagonal pin is
// left unchanged.
TEST(ConvertRecordText, PinLengthRule) {
    struct Case {
        float factor;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {1.0F, "Pin 1000 500 1300 500 1", "Pin 1000 500 1200 500 1"},
        {1.0F, "Pin 1000 500 700 500 1", "Pin 1000 500 800 500 1"},
        {1.0F, "Pin 600 900 600 1000 1", "Pin 600 900 600 1100 1"},
        {1.0F, "Pin 600 900 600 900 1", "Pin 600 900 600 700 1"},
        {1.0F, "Pin 600 900 700 1000 1", "Pin 600 900 700 1000 1"},
        {2.0F, "Pin 100 50 200 50 1", "Pin 200 100 400 100 1"},
        // L beyond x1 towards smaller x: negative, and no range refusal.
        {1.0F, "Pin 100 50 50 50 1", "Pin 100 50 -100 50 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        Conversion run;
        run.factor = c.factor;
        run.options.pinLengthGiven = true;
        run.options.pinLengthText = "200";
        EXPECT_EQ(Converted(run(std::string(c.in) + "\n")), std::string(c.out) + "\r\n");
    }
}

// A given part text size replaces the scaled size of Ref and Name only (65 instead of 100), and a
// given free text size replaces only Text's size (40). The other kind is still scaled by the
// factor.
TEST(ConvertRecordText, TextSizesFollowTheirFrames) {
    Conversion run;
    run.factor = 2.0F;
    run.options.partTextSizeGiven = true;
    run.options.partTextSizeText = "65";
    run.options.freeTextSizeGiven = false;
    EXPECT_EQ(Converted(run("Ref \"U1\" 100 200 50 6\nText \"t\" 1 1 50 0\n")),
              "Ref \"U1\" 200 400 65 6\r\nText \"t\" 2 2 100 0\r\n");
    run.options.partTextSizeGiven = false;
    run.options.freeTextSizeGiven = true;
    run.options.freeTextSizeText = "40";
    EXPECT_EQ(Converted(run("Name \"A B\" 1 1 50 0\nText \"t\" 1 1 50 0\n")),
              "Name \"A B\" 2 2 100 0\r\nText \"t\" 2 2 40 0\r\n");
}

}  // namespace
}  // namespace kelo
