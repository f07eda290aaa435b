/*
 * Checks three field edits on a record list. The first moves the ends of Line records, the second
 * converts a Line between wire, drawn line and bus, and the third writes the last two fields of
 * Part headers. The first two skip Line records inside Part...PartEnd blocks. Each edit trims and
 * rebuilds the records it changes. On a bad record it returns its own error text, keeping earlier
 * edits and leaving later records as given.
 */
#include <gtest/gtest.h>

#include "edit/element_count_edit.h"
#include "edit/line_end_point_edit.h"
#include "edit/line_kind_conversion.h"

namespace kelo {
namespace {

// The values are: snap start, X1 and Y1 offsets, snap end, and X2 and Y2 offsets. 149.5 snaps to
// 200 and 149.4 to 100. The offset 1x reads as 1 and an empty offset as 0, so 10.5 becomes 11.5. A
// Line with only six data fields is still edited.
TEST(LineEndPointEdit, GridAndOffsets) {
    const struct {
        const char* line;
        LineEndPointValues values;
        const char* expected;
    } cases[] = {
        {"Line 149 251 300 400 8 1 0 0",
         {true, "0", "0", false, "+3", "0"},
         "Line 100 300 303 400 8 1 0 0"},
        {"Line 149.5 0 0 0 8 1 0 0", {true, "0", "0", false, "", ""}, "Line 200 0 0 0 8 1 0 0"},
        {"Line 149.4 0 0 0 8 1 0 0", {true, "0", "0", false, "", ""}, "Line 100 0 0 0 8 1 0 0"},
        {"Line 10 20 30 40 8 1 0 0", {false, "12", "-5", true, "", ""}, "Line 22 15 0 0 8 1 0 0"},
        {"Line 10.5 20 30 40 8 1", {false, "1x", "", false, "-1", "+2"}, "Line 11.5 20 29 42 8 1"},
        // Only solid lines move; the others are rebuilt from their fields.
        {" Line  10 20 30 40 8 0 0 0", {true, "", "", true, "", ""}, "Line 10 20 30 40 8 0 0 0"},
        {"Line 10 20 30 40 24 2 0 0", {true, "", "", true, "", ""}, "Line 10 20 30 40 24 2 0 0"},
        {"Line 10 20 30 40 8 513 0 0", {true, "", "", true, "", ""}, "Line 10 20 30 40 8 513 0 0"},
    };
    // A field 6 of 1 moves the ends. Values of 0, 2 and 513 leave them, but the record is still
    // trimmed and rejoined.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        RecordLineList lines = {c.line};
        ASSERT_FALSE(ApplyLineEndPointEdit(lines, c.values));
        EXPECT_EQ(lines[0], c.expected);
    }
}

// The Line inside the Part block and the Junc keep their blanks; only the two loose Lines are
// moved and trimmed.
TEST(LineEndPointEdit, LeavesPartBlocksAndOtherRecordsAlone) {
    RecordLineList lines = {" Line 1 1 1 1 8 1 0 0", " Part 0 0 0 0 0 0 1 1 ",
                            " Line 1 1 1 1 8 1 0 0", " PartEnd ",
                            " Line 1 1 1 1 8 1 0 0", " Junc 1 1 "};
    ASSERT_FALSE(ApplyLineEndPointEdit(lines, {false, "+1", "0", false, "0", "0"}));
    EXPECT_EQ(lines, (RecordLineList{"Line 2 1 1 1 8 1 0 0", " Part 0 0 0 0 0 0 1 1 ",
                                     " Line 1 1 1 1 8 1 0 0", " PartEnd ", "Line 2 1 1 1 8 1 0 0",
                                     " Junc 1 1 "}));
}

// A Line with only five data fields, or with a Y2 of 3e9, fails with "LineEditErr". Six data
// fields are enough for the first record.
TEST(LineEndPointEdit, FailureStopsAtTheRecord) {
    const char* bad[] = {" Line 1 2 3 4 8 ", " Line 1 2 3 3e9 8 1 0 0 "};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        RecordLineList lines = {" Line 1 1 1 1 8 1 ", line, " Line 1 1 1 1 8 1 "};
        EXPECT_EQ(ApplyLineEndPointEdit(lines, {false, "+1", "0", false, "0", "0"}), "LineEditErr");
        EXPECT_EQ(lines, (RecordLineList{"Line 2 1 1 1 8 1", std::string(TrimBlanks(line)),
                                         " Line 1 1 1 1 8 1 "}));
    }
}

// The three values give the target for drawn lines, for wires and for buses, in that order. A wire
// becomes 24 2 0 0 as a bus or 8 1 0 0 as a drawn line. A converted line drops its arrows, so 513
// 100 100 becomes 8 0 0 0. Kind 3 is converted by none of the values.
TEST(LineKindConversion, ConversionTable) {
    const struct {
        const char* fields5to8;
        LineKindValues values;
        const char* expected;
    } cases[] = {
        {"8 0 0 0", {"", "バス", ""}, "24 2 0 0"},
        {"8 0 0 0", {"", "ライン", ""}, "8 1 0 0"},
        {"8 4 0 0", {"", "ライン", ""}, "8 1 0 0"},  // 4 reads as a wire
        {"8 513 100 100", {"ワイヤ", "", ""}, "8 0 0 0"},
        {"8 2049 100 0", {"バス", "", ""}, "24 2 0 0"},
        {"24 2 0 0", {"", "", "ライン"}, "8 1 0 0"},
        {"24 2 0 0", {"", "", "ワイヤ"}, "8 0 0 0"},
        {"8 1 0 0", {"", "バス", "ワイヤ"}, "8 1 0 0"},  // empty Combo19: lines stay
        {"8 3 0 0", {"ワイヤ", "バス", "ライン"}, "8 3 0 0"},
        {"8 0 0 0", {"", "ワイヤ", ""}, "8 0 0 0"},  // not an item of Combo20
    };
    // The ninth field, 9, passes through every conversion unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields5to8);
        RecordLineList lines = {std::string("Line 0 0 100 0 ") + c.fields5to8 + " 9"};
        ASSERT_FALSE(ApplyLineKindConversion(lines, c.values));
        EXPECT_EQ(lines[0], std::string("Line 0 0 100 0 ") + c.expected + " 9");
    }
}

// The Line inside the Part block stays exactly as given, while the loose one becomes a bus.
TEST(LineKindConversion, PartBlocksAndFailures) {
    RecordLineList lines = {"Part 0 0 0 0 0 0 1 1", " Line 0 0 1 1 8 0 0 0 ", "PartEnd",
                            " Line 0 0 1 1 8 0 0 0 "};
    ASSERT_FALSE(ApplyLineKindConversion(lines, {"", "バス", ""}));
    EXPECT_EQ(lines[1], " Line 0 0 1 1 8 0 0 0 ");
    EXPECT_EQ(lines[3], "Line 0 0 1 1 24 2 0 0");

    // A Line with five or seven data fields, or a kind word of 3e9, fails with "LineChangeErr". By
    // then the first Line has already become a bus.
    const char* bad[] = {" Line 0 0 1 1 8 ", " Line 0 0 1 1 8 0 0 ", " Line 0 0 1 1 8 3e9 0 0 "};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        RecordLineList list = {" Line 0 0 1 1 8 0 0 0 ", line, " Line 0 0 1 1 8 0 0 0 "};
        EXPECT_EQ(ApplyLineKindConversion(list, {"", "バス", ""}), "LineChangeErr");
        EXPECT_EQ(list, (RecordLineList{"Line 0 0 1 1 24 2 0 0", std::string(TrimBlanks(line)),
                                        " Line 0 0 1 1 8 0 0 0 "}));
    }
    // Too few fields is no failure while nothing is converted.
    RecordLineList unconverted = {" Line 0 0 1 1 8 1 "};
    EXPECT_FALSE(ApplyLineKindConversion(unconverted, {"", "バス", ""}));
    EXPECT_EQ(unconverted[0], "Line 0 0 1 1 8 1");
}

// The first value writes field 8 and the second writes field 7, each exactly as typed, so 05 stays
// 05. An empty value keeps the field.
TEST(ElementCountEdit, WritesTextsVerbatim) {
    const struct {
        ElementCountValues values;
        const char* expected;
    } cases[] = {
        {{"2", "4"}, "Part 1 2 3 4 5 6 4 2"}, {{"", "4"}, "Part 1 2 3 4 5 6 4 1"},
        {{"", ""}, "Part 1 2 3 4 5 6 1 1"},   {{"05", ""}, "Part 1 2 3 4 5 6 1 05"},
        {{"9", "2"}, "Part 1 2 3 4 5 6 2 9"}, {{"0", ""}, "Part 1 2 3 4 5 6 1 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // PartEnd and the Line are not touched, not even trimmed.
        RecordLineList lines = {"  Part 1  2 3 4 5 6 1 1 ", " PartEnd ", " Line 1  2 "};
        ASSERT_FALSE(ApplyElementCountEdit(lines, c.values));
        EXPECT_EQ(lines, (RecordLineList{c.expected, " PartEnd ", " Line 1  2 "}));
    }
}

// The second header has no field 8, so the run fails there. The first header is edited, the bad
// one trimmed and the third left as given.
TEST(ElementCountEdit, FailureStopsAtTheRecord) {
    RecordLineList lines = {" Part 1 2 3 4 5 6 1 1 ", " Part 1 2 3 4 5 6 1 ",
                            " Part 1 2 3 4 5 6 1 1 "};
    EXPECT_EQ(ApplyElementCountEdit(lines, {"3", ""}), "SosiEditErr");
    EXPECT_EQ(lines, (RecordLineList{"Part 1 2 3 4 5 6 1 3", "Part 1 2 3 4 5 6 1",
                                     " Part 1 2 3 4 5 6 1 1 "}));
}

}  // namespace
}  // namespace kelo
