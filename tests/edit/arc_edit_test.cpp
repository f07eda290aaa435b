/*
 * Checks ApplyArcEdit, which rewrites every Arc record in a list of record lines using the texts
 * and flags of an ArcEditValues. Each case edits a line and compares the rebuilt record. The
 * record is trimmed and rejoined with single blanks, then given the chosen angles, radius, arrow
 * values and style bits. It can also be moved so that its start, end or centre lands on a grid
 * point. A bad record makes the call return "ArcEditErr"; records before it stay edited and
 * records after it stay as given.
 */
#include "edit/arc_edit.h"

#include <gtest/gtest.h>

namespace kelo {
namespace {

// Edits a one-line list and returns the edited line; a false result from ApplyArcEdit means the
// edit did not fail.
std::string EditArc(const std::string& line, const ArcEditValues& values) {
    RecordLineList lines = {line};
    EXPECT_FALSE(ApplyArcEdit(lines, values));
    return std::string(lines[0]);
}

TEST(ArcEdit, AnglesRadiusAndArrowsVerbatim) {
    ArcEditValues values;
    // Angle texts are written exactly as typed, so the leading zero of 090 survives in field 4.
    values.startAngle = "090";
    EXPECT_EQ(EditArc("Arc 100 200 300 0 180 0 1 0 0", values), "Arc 100 200 300 090 180 0 1 0 0");
    values = {};
    values.endAngle = "45";
    values.radius = "250";
    // The start arrow item 有 writes 100 and the end arrow item 無 writes 0. The unedited x field
    // and the trailing extra field are kept, while the extra blanks are collapsed.
    values.startArrow = "有";
    values.endArrow = "無";
    EXPECT_EQ(EditArc("  Arc  100 200 300 0 180 x 1 7 7 extra ", values),
              "Arc 100 200 250 0 45 x 1 100 0 extra");
}

// Each style item rebuilds the style word. For example, 99999 with １点鎖線 gives 34305: only the
// 32768 bit of the old word is kept, 1536 is added and bit 0 is set. An empty style leaves 7
// unchanged.
TEST(ArcEdit, StyleWord) {
    const struct {
        const char* word;
        const char* style;
        const char* expected;
    } cases[] = {
        {"33281", "実線", "32769"},  {"1", "塗潰し有", "32769"},     {"32769", "塗潰し無", "1"},
        {"513", "２点鎖線", "2049"}, {"32768", "破線", "33793"},     {"7", "", "7"},
        {"1.5e3", "点線", "513"},    {"99999", "１点鎖線", "34305"},
    };
    // The word is read as a number, so 1.5e3 counts as 1500. That value lacks the 32768 bit, and
    // 点線 turns it into 513.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " " + c.style);
        ArcEditValues values;
        values.style = c.style;
        EXPECT_EQ(EditArc(std::string("Arc 0 0 100 0 90 0 ") + c.word + " 0 0", values),
                  std::string("Arc 0 0 100 0 90 0 ") + c.expected + " 0 0");
    }
}

// For the first case, the start point is the centre plus 1000 at 30°, about (2100.03, 1067).
// Snapping it to (2100, 1100) shifts the centre by (-0.03, 33), which is written as 1234 600. For
// the end case, 212.13 snaps to 200, so the centre moves by about -12.
TEST(ArcEdit, SnapsStartEndOrCentre) {
    const struct {
        const char* line;
        int option;  // 1 start, 2 end, 3 centre
        const char* expected;
    } cases[] = {
        {"Arc 1234 567 1000 30 90 0 1 0 0", 1, "Arc 1234 600 1000 30 90 0 1 0 0"},
        // The 10-digit pi leaves cos(90°) slightly negative: X snaps down.
        {"Arc 1050 2030 250 90 0 0 1 0 0", 1, "Arc 1000 2050 250 90 0 0 1 0 0"},
        {"Arc 0 0 300 0 45 0 1 0 0", 2, "Arc -12 -12 300 0 45 0 1 0 0"},
        {"Arc 1250 -250 300 0 45 0 1 0 0", 3, "Arc 1300 -200 300 0 45 0 1 0 0"},
    };
    // In centre snapping, halves round upward, so 1250 becomes 1300 and -250 becomes -200.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ArcEditValues values;
        values.gridSnap = true;
        values.snapStart = c.option == 1;
        values.snapEnd = c.option == 2;
        values.snapCentre = c.option == 3;
        EXPECT_EQ(EditArc(c.line, values), c.expected);
    }
}

// gridSnap stays unset here, yet the start is still snapped. The start point comes from the new
// radius 1000 and angle 30, not from 10 and 0, which is why the result equals the first snap case.
TEST(ArcEdit, SnapUsesTheNewRadiusAndAngle) {
    ArcEditValues values;
    values.startAngle = "30";
    values.radius = "1000";
    values.snapStart = true;
    EXPECT_EQ(EditArc("Arc 1234 567 10 0 90 0 1 0 0", values), "Arc 1234 600 1000 30 90 0 1 0 0");
}

// The Arc inside Part...PartEnd is edited and trimmed. The Part header, the Line with its double
// blank and PartEnd are all left exactly as given.
TEST(ArcEdit, EditsArcsInsidePartBlocksAndLeavesOthers) {
    RecordLineList lines = {"Part 0 0 0 0 0 0 1 1", " Arc 0 0 100 0 90 0 1 0 0 ",
                            "Line  1 2 3 4 8 1 0 0", "PartEnd"};
    ArcEditValues values;
    values.startAngle = "10";
    ASSERT_FALSE(ApplyArcEdit(lines, values));
    EXPECT_EQ(lines, (RecordLineList{"Part 0 0 0 0 0 0 1 1", "Arc 0 0 100 10 90 0 1 0 0",
                                     "Line  1 2 3 4 8 1 0 0", "PartEnd"}));
}

// Each bad record sits between two copies of a good one. The first copy must match the same edit
// done alone, the bad record is only trimmed, and the last copy is not touched, not even trimmed.
TEST(ArcEdit, FailureStopsAtTheRecord) {
    ArcEditValues fill;
    fill.style = "塗潰し有";
    ArcEditValues arrow;
    arrow.endArrow = "有";
    ArcEditValues snap;
    snap.snapStart = true;
    const struct {
        const char* name;
        const char* bad;
        ArcEditValues values;
    } cases[] = {
        {"fewer than eight fields", " Arc 0 0 100 0 90 0 ", {}},
        {"style word not a number", " Arc 0 0 100 0 90 0 1x 0 0 ", {}},
        {"style word beyond 32 bits with fill", " Arc 0 0 100 0 90 0 5e9 0 0 ", fill},
        {"end arrow field missing", " Arc 0 0 100 0 90 0 1 0 ", arrow},
        {"snap of a huge radius", " Arc 0 0 1e300 0 90 0 1 0 0 ", snap},
    };
    // The first two bad records fail even though no style, arrow or snap is asked for; only the
    // start angle is set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArcEditValues values = c.values;
        values.startAngle = "5";
        const std::string good = " Arc 0 0 100 0 90 0 1 0 0 0 ";
        RecordLineList alone = {good};
        ASSERT_FALSE(ApplyArcEdit(alone, values));
        RecordLineList lines = {good, c.bad, good};
        EXPECT_EQ(ApplyArcEdit(lines, values), "ArcEditErr");
        EXPECT_EQ(lines[0], alone[0]);
        EXPECT_EQ(lines[1], std::string(TrimBlanks(c.bad)));
        EXPECT_EQ(lines[2], good);
    }
}

}  // namespace
}  // namespace kelo
