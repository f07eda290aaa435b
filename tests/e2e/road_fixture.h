#pragma once

// A user's road through kelo on a real (virtual) display: the program is
// started as it is installed, driven only by pointer clicks and keys at the
// controls' places, and watched through the clipboard, the windows and the
// files it leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kelo_session.h"
#include "support/run_process.h"

namespace kelo::e2e {

inline constexpr auto kBound = std::chrono::seconds(20);

// Places of the main window's controls (twips: left, top, width, height).
inline const Point kFactorBox = TwipsCentre(2200, 1650, 400, 300);  // the text part of Combo1
inline const Point kConvertButton = TwipsCentre(2200, 2050, 800, 300);
inline const Point kDangerButton = TwipsCentre(1600, 2050, 550, 300);

inline const char* const kDialogTitle = "^危険な編集【癖をつかんで安全に！編集前に原図保存を！】$";

// What kelo-cli makes of `input`: the same core, without any window.
inline std::string Cli(const std::vector<std::string>& args, const std::string& input = "") {
    const auto result = test::RunCli(args, input);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
}

// Starts a display, the stand-in editor window and kelo for each test.
class UserRoad : public ::testing::Test {
  protected:
    void SetUp() override {
        display_ = std::make_unique<RoadDisplay>();
        if (!display_->Problem().empty()) GTEST_SKIP() << display_->Problem();
        standIn_ = std::make_unique<StandInWindow>(*display_);
        kelo_ = std::make_unique<KeloProgram>(*display_);
    }

    void TearDown() override {
        kelo_.reset();
        standIn_.reset();
        display_.reset();
    }

    [[nodiscard]] const std::string& Main() const { return kelo_->MainWindow(); }

    // Copies `text` as the editor would, after the program has started (its
    // start clears the clipboard).
    void Copy(const std::string& text) {
        ASSERT_TRUE(driver_.SetClipboard(text, display_->Scratch())) << "xclip did not serve";
    }

    [[nodiscard]] bool ClipboardBecomes(const std::string& text) const {
        return test::WaitFor([&] { return driver_.Clipboard() == text; }, kBound);
    }

    // Picks "2.0" in the factor box: "1.0" is the list's second item, one
    // step down is the third.
    void PickFactorTwo() {
        driver_.Click(Main(), kFactorBox);
        driver_.Keys(Main(), {"Down"});
    }

    // Opens the edit dialog with "危険" and returns its window.
    [[nodiscard]] std::string OpenEditDialog() {
        driver_.Click(Main(), kDangerButton);
        const auto dialog = driver_.WaitForWindow(kDialogTitle, kBound);
        if (!dialog) ADD_FAILURE() << "the edit dialog did not open";
        return dialog.value_or("");
    }

    // Closes the main window as a user would; the program ends with status 0.
    void CloseProgram() {
        driver_.Close(Main());
        EXPECT_EQ(kelo_->WaitForExit(), 0);
    }

    std::unique_ptr<RoadDisplay> display_;
    DesktopDriver driver_;
    std::unique_ptr<StandInWindow> standIn_;
    std::unique_ptr<KeloProgram> kelo_;
};

}  // namespace kelo::e2e
