// The edit dialog's road: a common edit, the default sine wave, the settings
// file written when everything closes.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "road_fixture.h"

namespace kelo::e2e {
namespace {

// Places of the edit dialog's controls (twips, frames first).
const Point kCommonFrame = TwipsPoint(2500, 100);
const Point kCommonCheck = TwipsCentre(100, 50, 400, 200, kCommonFrame);  // Check7's box
const Point kXOffsetBox = TwipsCentre(900, 250, 550, 300, kCommonFrame);
const Point kYOffsetBox = TwipsCentre(900, 550, 550, 300, kCommonFrame);
const Point kWaveFrame = TwipsPoint(4300, 2150);
const Point kWaveCheck = TwipsCentre(100, 50, 400, 200, kWaveFrame);    // Check12's box
const Point kSineOption = TwipsCentre(100, 320, 300, 200, kWaveFrame);  // Option4's dot
const Point kEditButton = TwipsCentre(100, 4550, 600, 400);

TEST_F(UserRoad, CommonEditMovesTheRecordsAndWritesLineFeeds) {
    const std::string dialog = OpenEditDialog();
    ASSERT_FALSE(dialog.empty());
    KeepScreenshot(dialog, "edit_dialog");
    const std::string records = "Junc 100 200\r\nLine 100 200 300 400 8 0 0 0\r\n";
    const std::string expected = Cli({"edit", "--dx", "+5", "--dy", "-2"}, records);
    ASSERT_EQ(expected, "Junc 105 198\nLine 105 198 305 398 8 0 0 0\n");

    driver_.Click(dialog, kCommonCheck);
    // The offset lists run "+5" … "0" … "-5". The wheel steps through them
    // and stops at the last item; the box's start text need not be the
    // list's current item, so each box is first wound down to "-5".
    driver_.Wheel(dialog, kXOffsetBox, {-11, 10});
    driver_.Wheel(dialog, kYOffsetBox, {-11, 3});
    Copy(records);
    driver_.Click(dialog, kEditButton);

    EXPECT_TRUE(ClipboardBecomes(expected)) << driver_.Clipboard().value_or("(no text)");
    KeepScreenshot(dialog, "edit_dialog_common_edit");
}

TEST_F(UserRoad, DefaultSineWaveReplacesTheClipboard) {
    const std::string dialog = OpenEditDialog();
    ASSERT_FALSE(dialog.empty());
    const std::string expected = Cli({"shape", "sine"});
    ASSERT_FALSE(expected.empty());

    driver_.Click(dialog, kWaveCheck);
    driver_.Click(dialog, kSineOption);
    Copy("Junc 100 200\r\n");
    driver_.Click(dialog, kEditButton);

    EXPECT_TRUE(ClipboardBecomes(expected)) << driver_.Clipboard().value_or("(no text)");
    KeepScreenshot(dialog, "edit_dialog_sine_wave");
}

TEST_F(UserRoad, ClosingEverythingWritesTheSettingsBesideTheProgram) {
    const std::string dialog = OpenEditDialog();
    ASSERT_FALSE(dialog.empty());
    driver_.Click(dialog, kCommonCheck);
    CloseProgram();
    EXPECT_TRUE(driver_.WaitForNoWindow(kDialogTitle, kBound));

    const auto settings = kelo_->Folder() / "kelo.ini";
    ASSERT_TRUE(std::filesystem::exists(settings));
    std::ifstream in(settings, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The saved file, not the one line of a first run: 49 lines with CR LF.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 49) << text;
    EXPECT_NE(text.find("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kelo::e2e
