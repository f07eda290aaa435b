#include "edit/text_edit_run.h"

#include <gtest/gtest.h>

namespace kelo {
namespace {

using Messages = std::vector<std::string>;

TEST(TextEditRun, TextWithoutLineFeedIsRefused) {
    EditPanelValues values;
    values.switches.common = true;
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
    EXPECT_EQ(result.text, "Line 1 2 3 4 8 1 0 0\nJunc 5 6\n");
    EXPECT_TRUE(result.messages.empty());
    // The same run again gives the same text.
    EXPECT_EQ(RunTextEdits(result.text, values).text, result.text);
}

TEST(TextEditRun, NoEditCheckedOnlyCleansTheText) {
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
    EXPECT_EQ(result.text, "");
}

}  // namespace
}  // namespace kelo
