/*
 * Checks ApplyCommonEdit, which shifts the coordinates of each record kind in a record list by an
 * X offset text and a Y offset text, and can also strip fonts. Records are trimmed and rebuilt
 * with single blanks, and numbers are rewritten in plain form. Quoted texts keep their inner
 * blanks, and for text records the two fields after the quote are moved. With the strip flag, Font
 * lines go and the 8192 bit is cleared from text attribute words. A bad record stops the run with
 * "XyEditErr".
 */
#include "edit/common_edit.h"

#include <gtest/gtest.h>

namespace kelo {
namespace {

// Part moves its three coordinate pairs and keeps its last two fields, while Arc moves only its
// centre and keeps the radius 200. Pin moves both of its points.
TEST(CommonEdit, MovesEachKindByItsFields) {
    RecordLineList lines = {
        "Part 100 200 300 400 500 600 1 1",
        "  Line   100  200 300 400 8 1 0 0  ",
        "Arc 1000 1000 200 0 90 0 1 0 0",
        "Pin 10 20 30 40 1",
        "Name \"R 1\" 150 250 65 6",
        "No \"1\" 10 20 65 0",
        "Ref \"R1\" 10 20 65 0",
        "Val \"10k\" 10 20 65 0",
        "Text \"abc\" 10 20 65 0",
        "Junc 500 600",
        "  PartEnd  ",
        "Font MS Gothic 1 2",
        "",
    };
    // The offset texts may carry a sign. Without the strip flag, Font lines and empty lines pass
    // through unchanged.
    ASSERT_FALSE(ApplyCommonEdit(lines, {"+5", "-2", false}));
    const RecordLineList expected = {
        "Part 105 198 305 398 505 598 1 1",
        "Line 105 198 305 398 8 1 0 0",
        "Arc 1005 998 200 0 90 0 1 0 0",
        "Pin 15 18 35 38 1",
        "Name \"R 1\" 155 248 65 6",
        "No \"1\" 15 18 65 0",
        "Ref \"R1\" 15 18 65 0",
        "Val \"10k\" 15 18 65 0",
        "Text \"abc\" 15 18 65 0",
        "Junc 505 598",
        "PartEnd",
        "Font MS Gothic 1 2",
        "",
    };
    EXPECT_EQ(lines, expected);
}

// 0100 is rewritten as 100 and 200.0 as 200. The empty Y offset means no shift rather than a
// failure.
TEST(CommonEdit, ZeroOffsetsStillNormaliseFieldsAndNumbers) {
    RecordLineList lines = {"Line  0100 200.0   300 400 8 1 0 0", "Text \"a\"  10 20 65 0"};
    ASSERT_FALSE(ApplyCommonEdit(lines, {"0", "", false}));
    // A double blank after the closing quote does not shift the fields.
    EXPECT_EQ(lines, (RecordLineList{"Line 100 200 300 400 8 1 0 0", "Text \"a\" 10 20 65 0"}));
}

// 24577 is 16384 + 8192 + 1, so clearing the 8192 bit leaves 16385. 8194 likewise drops to 2, and
// Ref's 2 has no such bit.
TEST(CommonEdit, FontStripClearsFlagAndRemovesFontLines) {
    RecordLineList lines = {"Name \"A\" 0 0 65 8194", "Font x", "Ref \"B\" 0 0 65 2", "Font y",
                            "Val \"C\" 0 0 65 24577", ""};  // 16384 + 8192 + 1
    // Both Font lines disappear from the list, while the trailing empty line stays.
    ASSERT_FALSE(ApplyCommonEdit(lines, {"0", "0", true}));
    EXPECT_EQ(lines, (RecordLineList{"Name \"A\" 0 0 65 2", "Ref \"B\" 0 0 65 2",
                                     "Val \"C\" 0 0 65 16385", ""}));
}

TEST(CommonEdit, OnlyFontLinesLeaveAnEmptyList) {
    RecordLineList lines = {"Font a", "Font b"};
    ASSERT_FALSE(ApplyCommonEdit(lines, {"0", "0", true}));
    EXPECT_TRUE(lines.empty());
}

// The oversized attribute word is tried with strip on, because that is when the word has to be
// rewritten.
TEST(CommonEdit, FailureKeepsEarlierChangesAndTrimsOnlyTheFailingRecord) {
    const struct {
        const char* name;
        const char* bad;
        bool strip;
    } cases[] = {
        {"line without end point", "  Line 1 2 3  ", false},
        {"text record without quote", "  Ref R1 1 2 3 0  ", false},
        {"attribute word beyond 32 bits", "  Ref \"R\" 1 2 3 4294967296  ", true},
        {"coordinate beyond the double range", "  Junc 1e999 0  ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With strip on, a Font line passed before the failure stays in the list as "\n" rather
        // than being removed. The Junc before the bad record is moved, and the records after it,
        // including Font g, are left exactly as given.
        RecordLineList lines = {"Font f", "  Junc 1 1  ", c.bad, "  Junc 5 5  ", "Font g"};
        EXPECT_EQ(ApplyCommonEdit(lines, {"+1", "+1", c.strip}), "XyEditErr");
        const std::string reached = c.strip ? "\n" : "Font f";
        EXPECT_EQ(lines, (RecordLineList{reached, "Junc 2 2", std::string(TrimBlanks(c.bad)),
                                         "  Junc 5 5  ", "Font g"}));
    }
}

}  // namespace
}  // namespace kelo
