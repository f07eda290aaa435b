/*
 * Checks the two-line operations of the line panel on clipboard text. TakeLineRecord cuts the next
 * Line record out of the remaining text. ConnectLines adds new Line records between chosen ends of
 * two selected lines. JoinLines moves the second line so that one of its ends lands on a chosen
 * end of the first. RunLineOperation picks one of these by the panel options, and each returns a
 * CommandOutcome with optional clipboard text and messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "edit/line_operations.h"
#include "record/failure.h"

namespace kelo {
namespace {

// The first line runs from (0,0) to (100,0), the second from (300,50) to (300,200); both are drawn
// lines of width 8.
const std::string kA = "Line 0 0 100 0 8 1 0 0\n";
const std::string kB = "Line 300 50 300 200 8 1 0 0\n";

// The four flags are, in order: first start to second start, first start to second end, first end
// to second start, and first end to second end.
LinePanelValues Pairs(bool ss, bool se, bool es, bool ee) {
    LinePanelValues panel;
    panel.check14 = ss;
    panel.check15 = se;
    panel.check16 = es;
    panel.check17 = ee;
    return panel;
}

// check18 asks for only the shortest of the four pairs.
LinePanelValues Shortest() {
    LinePanelValues panel;
    panel.check18 = true;
    return panel;
}

// The Part line is passed over. The record loses its leading blanks but keeps its trailing blank
// and carriage return, and the rest begins at Junc without its leading blanks.
TEST(TakeLineRecordTest, CutsTrimmedRecordAndKeepsCarriageReturn) {
    std::string rest = "Part 1 2 3 4 5 6 1 1\n  Line 1 2 3 4 8 1 0 0 \r\n  Junc 5 5 \n";
    EXPECT_EQ(TakeLineRecord(rest), "Line 1 2 3 4 8 1 0 0 \r");
    EXPECT_EQ(rest, "Junc 5 5 \n");
}

// A Line record that ends the text without a line feed makes the call throw StepFailure.
TEST(TakeLineRecordTest, RecordWithoutLineFeedFails) {
    std::string rest = "Line 1 2 3 4 8 1 0 0";
    EXPECT_THROW((void)TakeLineRecord(rest), StepFailure);
}

// The new record joins (100,0) to (300,50) and copies the first line's attribute fields.
TEST(ConnectLinesTest, ShortestTakesEndOfFirstToStartOfSecond) {
    // Distances 304.1, 360.6, 206.2, 282.8: the third pair is the shortest.
    const CommandOutcome outcome = ConnectLines(kA + kB, Shortest());
    EXPECT_EQ(outcome.clipboardText, "Line 100 0 300 50 8 1 0 0\n");
    EXPECT_TRUE(outcome.messages.empty());
}

// All four pairs measure about 7.07, and the first pair, start to start, is kept.
TEST(ConnectLinesTest, ShortestKeepsFirstOfEqualDistances) {
    const CommandOutcome outcome =
        ConnectLines("Line 0 0 10 0 8 1 0 0\nLine 5 5 5 -5 8 1 0 0\n", Shortest());
    EXPECT_EQ(outcome.clipboardText, "Line 0 0 5 5 8 1 0 0\n");
}

// The first line's end and the second line's start coincide, so the shortest distance is 0 and
// nothing is written.
TEST(ConnectLinesTest, ShortestOfZeroLeavesClipboard) {
    const CommandOutcome outcome =
        ConnectLines("Line 0 0 100 0 8 1 0 0\nLine 100 0 100 90 8 1 0 0\n", Shortest());
    EXPECT_FALSE(outcome.clipboardText);
    EXPECT_TRUE(outcome.messages.empty());
}

// Start-to-start and end-to-end each give one record, and the records follow the order of the
// pairs.
TEST(ConnectLinesTest, CheckedPairsGiveOneRecordEachInOrder) {
    const CommandOutcome outcome = ConnectLines(kA + kB, Pairs(true, false, false, true));
    EXPECT_EQ(outcome.clipboardText,
              "Line 0 0 300 50 8 1 0 0\n"
              "Line 100 0 300 200 8 1 0 0\n");
}

// With only the end-to-start pair checked and identical end texts, nothing is written.
TEST(ConnectLinesTest, EndsEqualAsTextGiveNoRecord) {
    const LinePanelValues all = Pairs(true, true, true, true);
    const CommandOutcome same = ConnectLines("Line 0 0 100 0 8 1 0 0\nLine 100 0 100 0 8 1 0 0\n",
                                             Pairs(false, false, true, false));
    EXPECT_FALSE(same.clipboardText);
    // 100 and 100.0 are different texts.
    const CommandOutcome differ =
        ConnectLines("Line 0 0 100 0 8 1 0 0\nLine 100.0 0 5 5 8 1 0 0\n", all);
    EXPECT_EQ(differ.clipboardText,
              "Line 0 0 100.0 0 8 1 0 0\n"
              "Line 0 0 5 5 8 1 0 0\n"
              "Line 100 0 100.0 0 8 1 0 0\n"
              "Line 100 0 5 5 8 1 0 0\n");
}

// Two wires keep the first line's fields 5 to 8. When kinds or widths differ, the new record is
// written as 8 1 0 0. The second line's arrow values 5 5 are not taken.
TEST(ConnectLinesTest, AttributesFollowTheFirstLineUnlessTheyDiffer) {
    const LinePanelValues ss = Pairs(true, false, false, false);
    // Two wires keep the wire's attributes.
    EXPECT_EQ(ConnectLines("Line 0 0 1 1 8 0 0 0\nLine 5 5 6 6 8 0 5 5\n", ss).clipboardText,
              "Line 0 0 5 5 8 0 0 0\n");
    // A wire and a drawn line: the kind becomes a drawn line.
    EXPECT_EQ(ConnectLines("Line 0 0 1 1 8 0 0 0\nLine 5 5 6 6 8 1 0 0\n", ss).clipboardText,
              "Line 0 0 5 5 8 1 0 0\n");
    // A bus and a wire: both attributes differ.
    EXPECT_EQ(ConnectLines("Line 0 0 1 1 24 2 0 0\nLine 5 5 6 6 8 0 0 0\n", ss).clipboardText,
              "Line 0 0 5 5 8 1 0 0\n");
}

// Part, Text, Junc and PartEnd records are skipped, including a Text whose quoted text begins with
// Line.
TEST(ConnectLinesTest, OtherRecordsAreSkipped) {
    const std::string text =
        "Part 0 0 0 0 0 0 1 1\nText \"Line 9 9\" 1 1 65 0\n" + kA + "Junc 1 1\n" + kB + "PartEnd\n";
    EXPECT_EQ(ConnectLines(text, Shortest()).clipboardText, "Line 100 0 300 50 8 1 0 0\n");
}

// No Line or one Line gives neither text nor message. Three Lines give the warning and no text.
TEST(ConnectLinesTest, CountOfLinesDecides) {
    const LinePanelValues panel = Shortest();
    const CommandOutcome none = ConnectLines("", panel);
    EXPECT_FALSE(none.clipboardText);
    EXPECT_TRUE(none.messages.empty());
    const CommandOutcome one = ConnectLines(kA, panel);
    EXPECT_FALSE(one.clipboardText);
    EXPECT_TRUE(one.messages.empty());
    const CommandOutcome three = ConnectLines(kA + kB + kA, panel);
    EXPECT_FALSE(three.clipboardText);
    EXPECT_EQ(three.messages, std::vector<std::string>{"選択したラインが多い！"});
}

// Each of these fails inside the operation, so the outcome carries the fixed message instead of
// clipboard text.
TEST(ConnectLinesTest, UntrappedFailuresGiveTheEditCommandMessage) {
    const std::vector<std::string> failure = {"  Command1 Err"};
    // The second record has no line feed after it.
    EXPECT_EQ(ConnectLines(kA + "Line 1 1 2 2 8 1 0 0", Shortest()).messages, failure);
    // Fewer than seven fields.
    EXPECT_EQ(ConnectLines(kA + "Line 1 1 2 2 8\n", Shortest()).messages, failure);
    // Records this short lack the coordinate fields the chosen pair needs.
    EXPECT_EQ(ConnectLines("Line 1\nLine 2\n", Pairs(true, false, false, false)).messages, failure);
    // A coordinate that reads as infinite cannot be measured.
    EXPECT_EQ(ConnectLines(kA + "Line 1e999 1 2 2 8 1 0 0\n", Shortest()).messages, failure);
}

// The second line keeps its extent (0,150), and the chosen end of it is placed on the chosen end
// of the first line. For example, the second pair puts its end on (0,0), so its start becomes
// (0,-150). The first line is copied unchanged ahead of it.
TEST(JoinLinesTest, MovesSecondLineOntoChosenEnd) {
    struct Case {
        LinePanelValues panel;
        std::string moved;
    };
    const Case cases[] = {
        {Pairs(true, false, false, false), "Line 0 0 0 150 8 1 0 0\n"},
        {Pairs(false, true, false, false), "Line 0 -150 0 0 8 1 0 0\n"},
        {Pairs(false, false, true, false), "Line 100 0 100 150 8 1 0 0\n"},
        {Pairs(false, false, false, true), "Line 100 -150 100 0 8 1 0 0\n"},
        // The first checked pair counts.
        {Pairs(false, true, false, true), "Line 0 -150 0 0 8 1 0 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        EXPECT_EQ(JoinLines(kA + kB, c.panel).clipboardText, "Line 0 0 100 0 8 1 0 0\n" + c.moved);
    }
}

// Both records keep their carriage returns. The moved line is written only up to field 8, keeping
// 5 6 as its arrows.
TEST(JoinLinesTest, KeepsCarriageReturnsAndDropsExtraFields) {
    const CommandOutcome outcome =
        JoinLines("Line 0 0 100 0 8 1 0 0\r\nLine 300 50 300 200 8 1 0 0\r\n",
                  Pairs(true, false, false, false));
    EXPECT_EQ(outcome.clipboardText, "Line 0 0 100 0 8 1 0 0\r\nLine 0 0 0 150 8 1 0 0\r\n");
    EXPECT_EQ(JoinLines(kA + "Line 300 50 300 200 8 1 5 6 7 8\n", Pairs(true, false, false, false))
                  .clipboardText,
              kA + "Line 0 0 0 150 8 1 5 6\n");
}

// The extent 0 - 2.5 is -2.5, which rounds to -2, not -3. An extent of -40000 does not fit in 16
// bits and fails.
TEST(JoinLinesTest, ExtentRoundsHalfToEvenAndFailsBeyondSixteenBits) {
    EXPECT_EQ(
        JoinLines(kA + "Line 2.5 0 0 0 8 1 0 0\n", Pairs(true, false, false, false)).clipboardText,
        kA + "Line 0 0 -2 0 8 1 0 0\n");
    const std::vector<std::string> failure = {"  Command1 Err"};
    EXPECT_EQ(
        JoinLines(kA + "Line 40000 0 0 0 8 1 0 0\n", Pairs(true, false, false, false)).messages,
        failure);
    // The moved line needs fields up to 8.
    EXPECT_EQ(JoinLines(kA + "Line 1 1 2 2 8 1 0\n", Pairs(true, false, false, false)).messages,
              failure);
}

// With nothing checked, JoinLines gives no text; three lines give the same warning as
// ConnectLines.
TEST(JoinLinesTest, NothingCheckedOrTooManyLines) {
    EXPECT_FALSE(JoinLines(kA + kB, Pairs(false, false, false, false)).clipboardText);
    EXPECT_EQ(JoinLines(kA + kB + kB, Pairs(true, false, false, false)).messages,
              std::vector<std::string>{"選択したラインが多い！"});
}

// With neither option9 nor option10 set, nothing runs. option9 runs ConnectLines and option10 runs
// JoinLines.
TEST(RunLineOperationTest, RunsTheSelectedOperation) {
    LinePanelValues panel = Pairs(true, false, false, false);
    EXPECT_FALSE(RunLineOperation(kA + kB, panel).clipboardText);
    panel.option9 = true;
    EXPECT_EQ(RunLineOperation(kA + kB, panel).clipboardText, "Line 0 0 300 50 8 1 0 0\n");
    panel.option9 = false;
    panel.option10 = true;
    EXPECT_EQ(RunLineOperation(kA + kB, panel).clipboardText, kA + "Line 0 0 0 150 8 1 0 0\n");
}

}  // namespace
}  // namespace kelo
