// Kelo's windows on the screens users have (1280x1024, 1366x768,
// 1024x768): the preview restored from a place too large for the screen,
// the help and the edit dialog lie inside the work area with their frames,
// and the preview steps aside when the edit dialog opens.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "kelo_session.h"

namespace kelo::e2e {
namespace {

constexpr auto kBound = std::chrono::seconds(20);
inline const Point kDangerButton = TwipsCentre(1600, 2050, 550, 300);

std::string Shown(const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

class OnScreen : public ::testing::TestWithParam<ScreenSize> {
  protected:
    void SetUp() override {
        display_ = std::make_unique<RoadDisplay>(GetParam());
        if (!display_->Problem().empty()) GTEST_SKIP() << display_->Problem();
    }

    // Waits until the window's outer rectangle lies inside the work area.
    [[nodiscard]] ::testing::AssertionResult InsideWorkArea(const std::string& window) const {
        const Rect area = driver_.WorkArea();
        Rect frame{};
        if (test::WaitFor([&] { return area.Contains(frame = driver_.FrameRect(window)); },
                          kBound)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << Shown(frame) << " is not inside the work area " << Shown(area);
    }

    std::unique_ptr<RoadDisplay> display_;
    DesktopDriver driver_;
};

TEST_P(OnScreen, WindowsLieInsideTheWorkAreaAndThePreviewClearOfTheDialog) {
    const std::string size =
        std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    // Left open last time on a larger screen, at a place this one lacks.
    KeloFiles files{{"kelo-preview.ini", "Open=1\r\nGeometry=900,700,2000,1500\r\n"}};
    KeloProgram kelo(*display_, files);
    const auto preview = driver_.WaitForWindow("^Kelo プレビュー$", kBound);
    ASSERT_TRUE(preview.has_value()) << "the preview was not restored";
    EXPECT_TRUE(InsideWorkArea(*preview));
    // Moved in from a place this screen lacks, it leaves the main window free.
    EXPECT_TRUE(test::WaitFor(
        [&] { return !driver_.FrameRect(*preview).Meets(driver_.FrameRect(kelo.MainWindow())); },
        kBound))
        << "the restored preview covers the main window";
    KeepScreenshot("0", "preview_restored_" + size);

    driver_.Keys(kelo.MainWindow(), {"F1"});
    const auto help = driver_.WaitForWindow("^Kelo ヘルプ$", kBound);
    ASSERT_TRUE(help.has_value()) << "F1 showed no help";
    EXPECT_TRUE(InsideWorkArea(*help));
    KeepScreenshot("0", "help_" + size);
    driver_.Close(*help);

    driver_.Activate(kelo.MainWindow());
    driver_.Click(kelo.MainWindow(), kDangerButton);
    const auto dialog =
        driver_.WaitForWindow("^危険な編集【癖をつかんで安全に！編集前に原図保存を！】$", kBound);
    ASSERT_TRUE(dialog.has_value()) << "the edit dialog did not open";
    EXPECT_TRUE(InsideWorkArea(*dialog));
    EXPECT_TRUE(InsideWorkArea(*preview));
    Rect dialogFrame{};
    Rect previewFrame{};
    EXPECT_TRUE(test::WaitFor(
        [&] {
            dialogFrame = driver_.FrameRect(*dialog);
            previewFrame = driver_.FrameRect(*preview);
            return !dialogFrame.Meets(previewFrame);
        },
        kBound))
        << "the preview " << Shown(previewFrame) << " covers the dialog " << Shown(dialogFrame);
    KeepScreenshot("0", "dialog_and_preview_" + size);
}

INSTANTIATE_TEST_SUITE_P(Screens, OnScreen,
                         ::testing::Values(ScreenSize{1280, 1024}, ScreenSize{1366, 768},
                                           ScreenSize{1024, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kelo::e2e
