/*
 * Tests the 49-line settings file. A CP932 fixture is decoded to UTF-8 and split at CRLF.
 * ReadSettingsLines maps each line, by its position in SettingsLayout and its key, to the edit
 * panel values, dropping or replacing values it rejects. FormatSettingsLines and
 * FormatSettingsText write the values back. Because rows are matched by index, the order of
 * SettingsLayout is the file format.
 */
#include <gtest/gtest.h>

#include <variant>

#include "codepage/codepage.h"
#include "settings/settings_layout.h"
#include "settings/settings_reader.h"
#include "support/test_data.h"

namespace kelo {
namespace {

// If decoding fails, a failure is recorded and the following std::get throws, ending the test.
std::vector<std::string> FixtureLines(const std::string& name) {
    auto decoded = Cp932ToUtf8(test::ReadDataFile(name));
    EXPECT_TRUE(std::holds_alternative<std::string>(decoded));
    return SplitSettingsText(std::get<std::string>(decoded));
}

// The fixture mixes valid and rejected values. Rejected ones become empty or a replacement such as
// "0", as the inline notes say.
TEST(SettingsReader, HandWrittenCp932FileGivesThePanelValues) {
    const std::vector<std::string> lines = FixtureLines("kelo.ini");
    ASSERT_EQ(lines.size(), 49U);
    const EditPanelValues v = ReadSettingsLines(lines);

    EXPECT_TRUE(v.switches.arc && v.switches.display && v.switches.common);
    EXPECT_TRUE(v.switches.elements && v.switches.lineEnds && v.switches.lineKind);
    EXPECT_EQ(v.arc.startAngle, "045");
    EXPECT_EQ(v.arc.endAngle, "");  // 400 is beyond 360
    EXPECT_EQ(v.arc.radius, "5000");
    EXPECT_EQ(v.arc.style, "点線");
    EXPECT_EQ(v.arc.startArrow, "有");
    EXPECT_EQ(v.arc.endArrow, "");  // not an item
    EXPECT_TRUE(v.arc.gridSnap);
    EXPECT_FALSE(v.arc.snapStart);
    EXPECT_TRUE(v.arc.snapEnd);
    EXPECT_FALSE(v.arc.snapCentre);

    EXPECT_EQ(v.display.ref.horizontal, "横：中");
    EXPECT_EQ(v.display.ref.vertical, "縦：下");
    EXPECT_EQ(v.display.ref.rotation, "90");
    EXPECT_TRUE(v.display.ref.grid);
    EXPECT_EQ(v.display.val.horizontal, "");  // "left" is not an item
    EXPECT_EQ(v.display.val.vertical, "");
    EXPECT_EQ(v.display.val.rotation, "270");
    EXPECT_FALSE(v.display.val.grid);
    EXPECT_EQ(v.display.name.horizontal, "横：右");
    EXPECT_EQ(v.display.name.vertical, "縦：上");
    EXPECT_EQ(v.display.name.rotation, "0");
    EXPECT_FALSE(v.display.name.grid);  // only 1 checks

    EXPECT_EQ(v.common.xOffset, "0");  // +7 is replaced
    EXPECT_EQ(v.common.yOffset, "-3");
    EXPECT_TRUE(v.common.stripFonts);
    EXPECT_EQ(v.elements.count, "0");  // "00" gives "0"
    EXPECT_EQ(v.elements.total, "12");

    EXPECT_TRUE(v.lineEnds.startGrid);
    EXPECT_EQ(v.lineEnds.startDx, "+2");
    EXPECT_EQ(v.lineEnds.startDy, "0");  // "5" is not an item
    EXPECT_FALSE(v.lineEnds.endGrid);
    EXPECT_EQ(v.lineEnds.endDx, "-1");
    EXPECT_EQ(v.lineEnds.endDy, "0");
    EXPECT_EQ(v.lineKind.lineTo, "バス");
    EXPECT_EQ(v.lineKind.wireTo, "ライン");
    EXPECT_EQ(v.lineKind.busTo, "ワイヤ");
}

// Inserting a line shifts every row off its key, so nothing applies and the values equal the
// defaults. A line with no comma applies nothing either.
TEST(SettingsReader, InsertedFirstLineAppliesNothing) {
    std::vector<std::string> lines = FixtureLines("kelo.ini");
    lines.insert(lines.begin(), "設定");
    const EditPanelValues v = ReadSettingsLines(lines);
    const EditPanelValues initial;
    EXPECT_EQ(FormatSettingsLines(v), FormatSettingsLines(initial));
    // The first-run file holds no comma: nothing either.
    EXPECT_EQ(FormatSettingsLines(ReadSettingsLines({"設定ファイル無かったので。"})),
              FormatSettingsLines(initial));
}

// The value that line `index` gives its control, read alone into initial values.
std::string ReadOne(std::size_t index, const std::string& line) {
    // The lines between row 0 and the row under test stay empty. Row 0 turns the arc panel on
    // because, as a later test shows, an arc panel that is off clears its grid and snap values.
    std::vector<std::string> lines(index + 1);
    lines[0] = "円編集, 1 ";  // keeps the arc panel's values through the panel rules
    lines[index] = line;
    EditPanelValues values = ReadSettingsLines(lines);
    const SettingsRow& row = SettingsLayout()[index];
    // Each row has either a text accessor or a flag accessor, and flags are shown as "on" or
    // "off".
    if (row.text != nullptr) return row.text(values);
    return row.flag(values) ? "on" : "off";
}

// Rules shown below: angles take 0–360, with "00" as "0" but "000" rejected, and counts take 0–99.
// A switch is on only for " 1 " after trimming, snap row 8 only for the exact "True", and row 36
// only for "1". An offset "+7" is replaced by "0". A line whose key is not its row's key is
// skipped, and a line-kind row that maps to itself gives empty.
TEST(SettingsReader, AcceptedValuesAndReplacements) {
    const struct {
        std::size_t index;
        const char* line;
        const char* expected;
    } cases[] = {
        {1, "始点,0", "0"},
        {1, "始点,00", "0"},
        {1, "始点,000", ""},
        {1, "始点,400", ""},
        {1, "始点,045", "045"},
        {1, "始点, 360 ", "360"},
        {2, "終点,-5", ""},
        {3, "半径,9", ""},
        {3, "半径,5000", "5000"},
        {3, "半径,10", "10"},
        {4, "線種,塗潰し無", "塗潰し無"},
        {4, "線種,実線,x", "実線"},
        {27, "X微動,+7", "0"},
        {27, "X微動,-5", "-5"},
        {13, "Ref横,left", ""},
        {32, "素子数,99", "99"},
        {32, "素子数,100", ""},
        {33, "素子総数,0", "0"},
        {0, "円編集,2", "off"},
        {0, "円編集, 1 ", "on"},
        {8, "始点グリッド,True", "on"},
        {8, "始点グリッド,true", "off"},
        {36, "始点グリッド,True", "off"},
        {36, "始点グリッド, 1 ", "on"},
        {44, "ライン,ライン", ""},
        {45, "ワイヤ,バス", "バス"},
        {46, "バス,バス", ""},
        {1, "終点,90", ""},      // key of another line: skipped
        {1, " 始点 ,90", "90"},  // pieces are trimmed
        {37, "始点X微動,+1", "+1"},
        {41, "終点Y微動,", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ReadOne(c.index, c.line), c.expected);
    }
}

// The snap options act as one group, so the later centre option deselects start. Turning the arc
// panel off clears the grid snap and the options.
TEST(SettingsReader, SnapOptionsFollowTheirGroupAndTheArcPanel) {
    std::vector<std::string> lines(11);
    lines[0] = "円編集, 1 ";
    lines[7] = "グリッド, 1 ";
    lines[8] = "始点グリッド,True";
    lines[10] = "中心グリッド,True";
    EditPanelValues v = ReadSettingsLines(lines);
    EXPECT_FALSE(v.arc.snapStart);  // deselected by selecting Option3
    EXPECT_TRUE(v.arc.snapCentre);

    lines[0] = "円編集, 0 ";  // the arc edit off clears Check2 and the options
    v = ReadSettingsLines(lines);
    EXPECT_FALSE(v.arc.gridSnap);
    EXPECT_FALSE(v.arc.snapCentre);
}

// Switches are written " 1 " or " 0 " and snaps True or False. Row 11 is blank and row 48 is a
// fixed notice. The joined text ends every line, including the last, with CRLF.
TEST(SettingsLayout, FormatsTheFortyNineLines) {
    EditPanelValues values;
    values.switches.arc = true;
    values.arc.startAngle = "90";
    values.arc.style = "点線";
    values.arc.snapEnd = true;
    const auto lines = FormatSettingsLines(values);
    EXPECT_EQ(lines[0], "円編集, 1 ");
    EXPECT_EQ(lines[1], "始点,90");
    EXPECT_EQ(lines[2], "終点,");
    EXPECT_EQ(lines[4], "線種,点線");
    EXPECT_EQ(lines[8], "始点グリッド,False");
    EXPECT_EQ(lines[9], "終点グリッド,True");
    EXPECT_EQ(lines[11], "");
    EXPECT_EQ(lines[12], "表示編集, 0 ");
    EXPECT_EQ(lines[27], "X微動,0");
    EXPECT_EQ(lines[48], "注意：本設定ファイル内容変更しちゃダメ！！責任持ちません！！");
    const std::string text = FormatSettingsText(values);
    EXPECT_TRUE(text.starts_with("円編集, 1 \r\n始点,90\r\n"));
    EXPECT_TRUE(
        text.ends_with("\r\n\r\n注意：本設定ファイル内容変更しちゃダメ！！責任持ちません！！\r\n"));
}

// Writing and reading back must be stable, and the listed rows must reproduce the fixture's bytes
// exactly.
TEST(SettingsLayout, WrittenFileReadsBackToTheSameValues) {
    const EditPanelValues read = ReadSettingsLines(FixtureLines("kelo.ini"));
    const std::string text = FormatSettingsText(read);
    const EditPanelValues again = ReadSettingsLines(SplitSettingsText(text));
    EXPECT_EQ(FormatSettingsLines(again), FormatSettingsLines(read));
    // The fixture's accepted values come back as the file held them.
    const auto fixture = FixtureLines("kelo.ini");
    const auto written = FormatSettingsLines(read);
    for (std::size_t i : {0U, 1U, 4U, 13U, 28U, 33U, 37U, 44U, 48U})
        EXPECT_EQ(written[i], fixture[i]);
}

// Only CRLF splits, so a lone LF stays inside a line. A final CRLF adds no empty line, and empty
// text gives no lines.
TEST(SettingsReader, SplitsAtCrLfOnly) {
    EXPECT_EQ(SplitSettingsText("a\r\nb\nc\r\n"), (std::vector<std::string>{"a", "b\nc"}));
    EXPECT_EQ(SplitSettingsText("a\r\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(SplitSettingsText("").empty());
}

}  // namespace
}  // namespace kelo
