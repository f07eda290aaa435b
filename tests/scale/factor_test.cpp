/*
 * Tests the factor box rules and the size box bounds. FactorCheck keeps an edited factor text or
 * undoes it to the last accepted text, reading the check box lazily through a callback.
 * SettleFactorText then normalises the text when conversion starts, and ConversionFactor turns it
 * into the float used for scaling. ClampSizeBox holds size texts within fixed bounds.
 */
#include "scale/factor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "record/failure.h"
#include "scale/size_box.h"

namespace kelo {
namespace {

// Check21 as a counted read, so tests see when the dialog would be created.
struct Check21 {
    bool checked = false;
    int reads = 0;
    // The returned callback captures this, so it must not outlive the Check21. Each call is
    // counted, so tests can tell when the box was read.
    ReadRangeReleaseCheck Reader() {
        return [this] {
            ++reads;
            return checked;
        };
    }
};

// "2.0" is a list text: it is accepted and stored without reading the box. "2.05" is undone to the
// last text "2.0". With no last text, "3" falls back to "1.0", which also becomes the new last
// text.
TEST(FactorCheck, UndoesNonListTextsWhileUnchecked) {
    Check21 check;
    std::string last = "1.0";
    EXPECT_EQ(FactorCheck("2.0", last, check.Reader()), "2.0");
    EXPECT_EQ(check.reads, 0);  // list texts never read the check box
    EXPECT_EQ(last, "2.0");
    EXPECT_EQ(FactorCheck("2.05", last, check.Reader()), "2.0");
    EXPECT_EQ(last, "2.0");
    last.clear();
    EXPECT_EQ(FactorCheck("3", last, check.Reader()), "1.0");
    EXPECT_EQ(last, "1.0");
}

// When the box is checked, any text is kept as typed and stored, after exactly one read.
TEST(FactorCheck, KeepsAnyTextWhileChecked) {
    Check21 check{true};
    std::string last = "1.0";
    EXPECT_EQ(FactorCheck("1.50", last, check.Reader()), "1.50");
    EXPECT_EQ(last, "1.50");
    EXPECT_EQ(check.reads, 1);
}

// When unchecked, "0.7" and "1.4" stand for 1/√2 and √2, and "" and "0" settle to "1.0". When
// checked, texts are taken literally and trimmed, so "2.0" → "2" and "1.50" → "1.5". "-" settles
// to "1".
TEST(SettleFactorText, AsTheConvertCommandSettlesTheBox) {
    struct Case {
        const char* box;
        bool checked;
        const char* settled;
        float factor;
    };
    const float invSqrt2 = static_cast<float>(1.0 / std::sqrt(2.0));
    const Case cases[] = {
        {"", false, "1.0", 1.0F},
        {"0", false, "1.0", 1.0F},
        {"-", true, "1", 1.0F},
        {"2.0", false, "2.0", 2.0F},
        {"2.0", true, "2", 2.0F},
        {"1.50", true, "1.5", 1.5F},
        {"0.7", false, "0.7", invSqrt2},
        {"0.7", true, "0.7", 0.7F},
        {"1.4", false, "1.4", static_cast<float>(std::sqrt(2.0))},
        {"-2", true, "-2", -2.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Check21 check{c.checked};
        std::string last = "1.0";
        std::string box = FactorCheck(c.box, last, check.Reader());
        box = SettleFactorText(box, last, check.Reader());
        EXPECT_EQ(box, c.settled);
        EXPECT_EQ(ConversionFactor(box, c.checked), c.factor);
    }
}

// A 401-digit number is beyond the range of double, and settling it throws StepFailure instead of
// giving a factor.
TEST(SettleFactorText, ANumberBeyondDoublesFails) {
    Check21 check{true};
    std::string last = "1.0";
    EXPECT_THROW((void)SettleFactorText("1" + std::string(400, '0'), last, check.Reader()),
                 StepFailure);
}

// Text sizes lie in 20–300 and pin lengths in 10–600. Empty or low texts become the lower bound
// and high texts the upper bound. In-range texts keep their leading zeros.
TEST(ClampSizeBox, BoundsOfTheSizeBoxes) {
    EXPECT_EQ(ClampSizeBox("", kTextSizeBounds), "20");
    EXPECT_EQ(ClampSizeBox("19", kTextSizeBounds), "20");
    EXPECT_EQ(ClampSizeBox("065", kTextSizeBounds), "065");
    // A text at a bound is in range and keeps its own form.
    EXPECT_EQ(ClampSizeBox("020", kTextSizeBounds), "020");
    EXPECT_EQ(ClampSizeBox("0300", kTextSizeBounds), "0300");
    EXPECT_EQ(ClampSizeBox("301", kTextSizeBounds), "300");
    EXPECT_EQ(ClampSizeBox("9", kPinLengthBounds), "10");
    EXPECT_EQ(ClampSizeBox("999", kPinLengthBounds), "600");
}

}  // namespace
}  // namespace kelo
