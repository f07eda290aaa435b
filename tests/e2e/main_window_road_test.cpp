// The main window's road: convert, refuse out-of-range data, close.
#include "road_fixture.h"

namespace kelo::e2e {
namespace {

// The expected clipboard text comes from kelo-cli run on the same records with the same factor, so
// the window is checked against the shared core. The assert makes sure doubling actually reaches
// the Line record: 100 200 300 400 becomes 200 400 600 800, while the trailing 8 0 0 0 stays.
TEST_F(UserRoad, ConversionPutsTheScaledTextOnTheClipboardAndActivatesTheEditor) {
    KeepScreenshot(Main(), "main_window");
    const std::string records = "Junc 100 200\r\nLine 100 200 300 400 8 0 0 0\r\n";
    const std::string expected = Cli({"scale", "--factor", "2.0"}, records);
    ASSERT_NE(expected.find("Line 200 400 600 800 8 0 0 0\r\n"), std::string::npos);

    PickFactorTwo();
    Copy(records);
    const int activations = standIn_->Activations();
    driver_.Click(Main(), kConvertButton);

    EXPECT_TRUE(ClipboardBecomes(expected)) << driver_.Clipboard().value_or("(no text)");
    EXPECT_TRUE(test::WaitFor([&] { return standIn_->Activations() > activations; }, kBound))
        << "the stand-in was not activated";
    EXPECT_TRUE(
        test::WaitFor([&] { return driver_.ActiveWindow() == standIn_->Window(); }, kBound));
    KeepScreenshot(standIn_->Window(), "stand_in_after_conversion");
}

// Doubling the Junc's 20000 is meant to be refused, so the records on the clipboard must come
// through unchanged.
TEST_F(UserRoad, RangeRefusalShowsItsMessageAndLeavesTheClipboardAsItWas) {
    // Doubling 20000 leaves the coordinate range.
    const std::string records = "Junc 20000 200\r\nLine 100 200 300 400 8 0 0 0\r\n";
    PickFactorTwo();
    Copy(records);
    const int activations = standIn_->Activations();
    driver_.Click(Main(), kConvertButton);

    const auto box = driver_.WaitForWindow("^Kelo Err$", kBound);
    ASSERT_TRUE(box.has_value()) << "no message box";
    KeepScreenshot(*box, "range_message");
    driver_.Keys(*box, {"Return"});
    EXPECT_TRUE(driver_.WaitForNoWindow("^Kelo Err$", kBound));
    EXPECT_EQ(driver_.Clipboard(), records);
    EXPECT_EQ(standIn_->Activations(), activations);
}

TEST_F(UserRoad, ClosingTheMainWindowEndsTheProgram) {
    // CloseProgram already expects exit status 0; here the main window's title must also stop
    // matching any visible window.
    CloseProgram();
    EXPECT_TRUE(driver_.WaitForNoWindow("^Kelo$", kBound));
}

}  // namespace
}  // namespace kelo::e2e
