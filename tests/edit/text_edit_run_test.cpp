/*
 * Checks RunTextEdits. It takes clipboard text and EditPanelValues, whose switches choose which
 * edits run and whose other members hold each edit's settings. It returns the rewritten text, the
 * messages of the edits that failed, and whether the text was refused. The tests pin down the
 * cleaning every accepted run does: LF line ends, no trailing blanks, tabs and doubled blanks made
 * single. They also pin down the fixed order of the edits, a failing edit reporting its own
 * message while later edits still run, and broken records never crashing a run.
 */
#include "edit/text_edit_run.h"

#include <gtest/gtest.h>

namespace kelo {
namespace {

using Messages = std::vector<std::string>;

TEST(TextEditRun, TextWithoutLineFeedIsRefused) {
    EditPanelValues values;
    values.switches.common = true;
    // Without a line feed the text is refused. That holds even for the empty string and a lone CR:
    // the result is empty text and two messages.
    for (const char* text : {"Line 100 200 300 400 8 1 0 0", "", "\r"}) {
        const TextEditRunResult result = RunTextEdits(text, values);
        EXPECT_TRUE(result.refused);
        EXPECT_EQ(result.text, "");
        EXPECT_EQ(result.messages, (Messages{"     NO! &hA", "  Command1 Err"}));
    }
}

TEST(TextEditRun, WritesLfEndsWithoutTrailingBlanks) {
    EditPanelValues values;
    values.switches.common = true;
    const TextEditRunResult result = RunTextEdits("Line 1 2 3 4 8 1 0 0 \r\nJunc  5 6\r\n", values);
    EXPECT_FALSE(result.refused);
    // Each CR LF becomes LF, the blank before it is dropped, and the doubled blank in the Junc
    // record becomes one.
    EXPECT_EQ(result.text, "Line 1 2 3 4 8 1 0 0\nJunc 5 6\n");
    EXPECT_TRUE(result.messages.empty());
    // The same run again gives the same text.
    EXPECT_EQ(RunTextEdits(result.text, values).text, result.text);
}

TEST(TextEditRun, NoEditCheckedOnlyCleansTheText) {
    // With no switch on, the tab becomes a blank and the empty line is kept. No line feed is added
    // after the last line, since the input had none.
    const TextEditRunResult result = RunTextEdits("A\tB \r\n\r\nC", EditPanelValues{});
    EXPECT_EQ(result.text, "A B\n\nC");
}

TEST(TextEditRun, FixedOrderMovesThenConverts) {
    // The end-point edit (fourth) moves the solid line, the kind conversion
    // (sixth) then turns it into a bus; the common edit (first) runs before both.
    EditPanelValues values;
    values.switches.common = true;
    values.switches.lineEnds = true;
    values.switches.lineKind = true;
    values.common.xOffset = "+5";
    values.lineEnds.startGrid = true;
    values.lineKind.lineTo = "バス";
    const TextEditRunResult result = RunTextEdits("Line 146 251 300 400 8 1 0 0\n", values);
    // Trace: +5 moves x 146 to 151 and 300 to 305. The start 151,251 is then snapped to 200,300,
    // and the kind conversion turns the tail 8 1 into 24 2.
    EXPECT_EQ(result.text, "Line 200 300 305 400 24 2 0 0\n");
    EXPECT_TRUE(result.messages.empty());
}

TEST(TextEditRun, ArcEditSeesTheCommonEditsResultAndDisplayEditTheArcEdits) {
    EditPanelValues values;
    values.switches.common = true;
    values.switches.arc = true;
    values.switches.display = true;
    values.common.yOffset = "+1";
    values.arc.snapCentre = true;
    values.display.ref.grid = true;
    const TextEditRunResult result =
        RunTextEdits("Arc 1249 1249 10 0 90 0 1 0 0\nRef \"R\" 149 149 65 0\n", values);
    // After +1, the arc's y of 1249 is 1250 and snaps up to 1300 while x 1249 snaps down to 1200.
    // The snap therefore saw the common edit's result. The Ref record is likewise shifted to
    // 149,150, then placed at 100,200.
    EXPECT_EQ(result.text, "Arc 1200 1300 10 0 90 0 1 0 0\nRef \"R\" 100 200 65 0\n");
}

TEST(TextEditRun, FailingEditReportsAndTheNextStillRuns) {
    EditPanelValues values;
    values.switches.common = true;
    values.switches.elements = true;
    values.common.xOffset = "+1";
    values.elements.count = "3";
    const TextEditRunResult result =
        RunTextEdits("Part 1 1 1 1 1 1 1 1\nFont f\nLine 1\nPart  2 2 2 2 2 2 1 1\n", values);
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(result.messages, Messages{"XyEditErr"});
    EXPECT_EQ(result.text, "Part 2 1 2 1 2 1 1 3\nFont f\nLine 1\nPart 2 2 2 2 2 2 1 3\n");
}

TEST(TextEditRun, MessagesInTheOrderOfTheEdits) {
    EditPanelValues values;
    values.switches.common = true;
    values.switches.arc = true;
    values.switches.display = true;
    values.switches.lineEnds = true;
    values.switches.elements = true;
    values.switches.lineKind = true;
    values.elements.count = "3";
    values.lineKind.wireTo = "バス";
    values.common.stripFonts = true;
    const TextEditRunResult result =
        RunTextEdits("Font f\nArc 1\nRef x\nLine 1 2\nPart 1\n", values);
    // Each record here breaks one edit, so every switched-on edit reports exactly once, in the
    // fixed order.
    EXPECT_EQ(result.messages, (Messages{"XyEditErr", "ArcEditErr", "RefEditErr", "LineEditErr",
                                         "SosiEditErr", "LineChangeErr"}));
    // The Font line reached before the common edit failed stays as a lone LF
    // entry; joined with CR LF and cleaned, it leaves two line ends.
    EXPECT_EQ(result.text, "\n\nArc 1\nRef x\nLine 1 2\nPart 1\n");
}

TEST(TextEditRun, OnlyFontLinesStrippedGiveTheEmptyText) {
    EditPanelValues values;
    values.switches.common = true;
    values.common.stripFonts = true;
    const TextEditRunResult result = RunTextEdits("Font a\nFont b", values);
    EXPECT_FALSE(result.refused);
    // Once both Font lines are stripped, no line is left, so the text is empty and not refused.
    EXPECT_EQ(result.text, "");
}

}  // namespace
}  // namespace kelo

namespace kelo {
namespace {

// Every edit on, over records that are broken in every way the clipboard can
// bring: the run must neither crash nor write a CR or a blank before a line end.
TEST(TextEditRun, BrokenRecordsNeverCrashTheRun) {
    EditPanelValues values;
    // Every switch is on. Each setting is extreme, unknown or empty.
    values.switches = {true, true, true, true, true, true};
    values.common = {"+5", "-5", true};
    values.arc = {"360", "0", "5000", "塗潰し有", "有", "無", true, true, false, false};
    values.display.ref = {"横：中", "縦：中", "270", true};
    values.display.name = {"横：左", "縦：上", "0", true};
    values.lineEnds = {true, "1e308", "-1e308", false, "abc", ""};
    values.elements = {"99", "0"};
    values.lineKind = {"ワイヤ", "バス", "ライン"};
    const char* broken[] = {
        "Part",
        "Part \"Line \" 1 2",
        "PartEnd x",
        "Line",
        "Line 1e999 0 0 0 8 1 0 0",
        "Line 1 2 3 4 8 1e300",
        "Line -3e9 0 0 0 8 1 0 0",
        "Arc 1 2 3 4 5 6 nan 0 0",
        "Arc 0 0 1e308 1e308 0 0 1 0 0",
        "Arc 0 0 100 0 90 0 -5e9 0 0",
        "Ref",
        "Ref \"",
        "Ref \"\"\"  ",
        "Name \"a\" \t 1 2 3 99999999999",
        "Val \"x\"1 2 3 4",
        "Text \"Pin \" 1 2 3 8192",
        "Font",
        "  \t \r ",
        "Junc",
        "Junc 1e400 -1e400",
        "Pin 1 2",
        "No \"1\" 1 2 3 4.5",
        "\xE3\x81\x82 \"\xE3\x81\x82\" 1",
    };
    std::string all;
    for (const char* line : broken) {
        SCOPED_TRACE(line);
        // Every broken line is also gathered, CR LF ended, for the run over all of them.
        all += std::string(line) + "\r\n";
        // Alone, behind a good record, and all together.
        for (const std::string& text :
             {std::string(line) + "\n", "Junc 1 1\n" + std::string(line)}) {
            const TextEditRunResult result = RunTextEdits(text, values);
            EXPECT_FALSE(result.refused);
            EXPECT_EQ(result.text.find('\r'), std::string::npos);
            EXPECT_EQ(result.text.find(" \n"), std::string::npos);
        }
    }
    // The gathered text has CR LF line ends, so it is not refused and every CR must be gone from
    // the result.
    const TextEditRunResult result = RunTextEdits(all, values);
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(result.text.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace kelo
