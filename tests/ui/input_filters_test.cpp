/*
 * Tests the edit dialog's input filters as plain functions: the per-character key decision of the
 * number, choice and line-kind boxes, the angle and radius validators, exact matching of choice
 * texts against their lists, and the rewrite a radius box gets when it is left. Each case table is
 * checked row by row, with a trace or a streamed text that names the failing row.
 */
#include "ui/edit_dialog/input_filters.h"

#include <gtest/gtest.h>

#include "ui/edit_dialog/choice_lists.h"

namespace kelo::ui {
namespace {

// One typed character with the KeyAction expected from each of the three box kinds, so every
// character is checked against all three filters at once.
struct KeyCase {
    char32_t code;
    KeyAction number;
    KeyAction choice;
    KeyAction lineKind;
};

TEST(KeyFilters, ByBoxKind) {
    using enum KeyAction;
    const KeyCase cases[] = {
        {U'0', Enter, Refuse, Refuse},
        {U'9', Enter, Refuse, Refuse},
        {kBackSpaceCode, Enter, Enter, EmptyBox},
        {kEnterCode, EnterChain, EnterChain, Refuse},
        {U'a', Refuse, Refuse, Refuse},
        {U'-', Refuse, Refuse, Refuse},
        {U'.', Refuse, Refuse, Refuse},
        {U' ', Refuse, Refuse, Refuse},
        {22, Refuse, Refuse, Refuse},  // Ctrl+V: control characters are refused too
        {U'\t', Refuse, Refuse, Refuse},
        {U'横', Refuse, Refuse, Refuse},
        {U'０', Refuse, Refuse, Refuse},  // full-width digit
    };
    for (const KeyCase& c : cases) {
        // The code is cast to unsigned so the trace prints it as a number.
        SCOPED_TRACE(static_cast<unsigned>(c.code));
        EXPECT_EQ(NumberBoxKey(c.code), c.number);
        EXPECT_EQ(ChoiceBoxKey(c.code), c.choice);
        EXPECT_EQ(LineKindBoxKey(c.code), c.lineKind);
    }
}

TEST(Validators, AngleAndRadiusBounds) {
    struct Case {
        const char* text;
        bool angle;
        bool radius;
    };
    // By these rows, empty and unparsable texts pass both validators, an angle may run from 0 to
    // 360 and a radius up to 5000, a negative value fails only the angle, and "1e3" reads as 1000.
    const Case cases[] = {
        {"", true, true},       {"0", true, true},       {"360", true, true},
        {"361", false, true},   {"36", true, true},      {"5000", false, true},
        {"5001", false, false}, {"6000", false, false},  {"0050", true, true},
        {"-1", false, true},    {"abc", true, true},     {" 12x", true, true},
        {"1e3", false, true},   {"1e999", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsAngleText(c.text), c.angle);
        EXPECT_EQ(IsRadiusText(c.text), c.radius);
    }
}

TEST(Validators, ChoiceTextsAreExactListItems) {
    EXPECT_TRUE(IsChoiceText(kHorizontalItems, "横：中"));
    EXPECT_TRUE(IsChoiceText(kHorizontalItems, ""));
    EXPECT_FALSE(IsChoiceText(kHorizontalItems, "横："));  // BackSpace at the end of "横：中"
    EXPECT_FALSE(IsChoiceText(kHorizontalItems, " 横：中"));
    EXPECT_FALSE(IsChoiceText(kRotationItems, "90 "));
    EXPECT_FALSE(IsChoiceText(kRotationItems, "090"));
    EXPECT_TRUE(IsChoiceText(kNudgeItems, "-5"));
    EXPECT_FALSE(IsChoiceText(kNudgeItems, "5"));
    EXPECT_FALSE(IsChoiceText(kLineTargetItems, "ライン"));
}

TEST(RadiusOnLeave, RewritesAndClearsBelowTen) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Leaving the box clears any value below ten, negatives and "0" included, and writes the rest
    // in normal form: "0050" loses its zeros, "12abc" its tail, "1e3" becomes 1000, and "10.5"
    // keeps its decimals.
    const Case cases[] = {
        {"0050", "50"},  {"", ""},        {"9", ""},   {"10", "10"},   {"5000", "5000"}, {"0", ""},
        {"12abc", "12"}, {"1e3", "1000"}, {"-20", ""}, {"-1e999", ""}, {"10.5", "10.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RadiusTextOnLeave(c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace kelo::ui
