// The preview's road: Ctrl+P opens it on the copied records, a conversion
// shows the scaled drawing over the original, and its state outlives the run.
#include <fstream>
#include <sstream>

#include "road_fixture.h"

namespace kelo::e2e {
namespace {

inline const char* const kPreviewTitle = "^Kelo プレビュー$";

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(UserRoad, PreviewShowsTheConversionOverTheOriginalAndIsKeptOpen) {
    const std::string records =
        "Part 1000 1000 1200 1000 1000 1400 1 1\r\nPin 1000 1100 900 1100 1\r\n"
        "Name \"IN\" 950 1080 20 6\r\nRef \"U1\" 1100 980 30 0\r\nPartEnd\r\n"
        "Line 1200 1000 3000 1000 8 0 0 0\r\nArc 2000 2000 150 0 360 0 1 0 0\r\n"
        "Junc 3000 1000\r\nText \"入力\" 500 500 40 0\r\n";
    const std::string expected = Cli({"scale", "--factor", "2.0"}, records);
    Copy(records);
    PickFactorTwo();
    driver_.Keys(Main(), {"ctrl+p"});
    const auto preview = driver_.WaitForWindow(kPreviewTitle, kBound);
    ASSERT_TRUE(preview.has_value()) << "Ctrl+P did not open the preview";
    KeepScreenshot(*preview, "preview_of_the_copy");

    driver_.Click(Main(), kConvertButton);
    EXPECT_TRUE(ClipboardBecomes(expected)) << driver_.Clipboard().value_or("(no text)");
    KeepScreenshot(*preview, "preview_after_conversion");

    CloseProgram();
    const std::string state = FileText(kelo_->Folder() / "kelo-preview.ini");
    EXPECT_EQ(state.substr(0, 8), "Open=1\r\n") << state;
    // kelo.ini stays as it was: the preview writes nothing there.
    EXPECT_EQ(FileText(kelo_->Folder() / "kelo.ini").find("Open="), std::string::npos);
}

}  // namespace
}  // namespace kelo::e2e
