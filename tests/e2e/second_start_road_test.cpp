// A second start of kelo, as from the desktop's menu while Kelo is
// minimised and the editor has the focus: the running Kelo comes back to the
// front, and the second process ends without a window of its own.
#include "road_fixture.h"

namespace kelo::e2e {
namespace {

TEST_F(UserRoad, ASecondStartBringsTheMinimisedKeloToTheFrontAndEnds) {
    driver_.Minimise(Main());
    ASSERT_TRUE(test::WaitFor([&] { return !driver_.ShownNormally(Main()); }, kBound));
    driver_.Activate(standIn_->Window());  // the user works in the editor

    EXPECT_EQ(kelo_->StartAgain(), 0);
    EXPECT_TRUE(test::WaitFor(
        [&] { return driver_.ShownNormally(Main()) && driver_.ActiveWindow() == Main(); }, kBound))
        << "active: " << driver_.ActiveWindow() << ", main window: " << Main();
    EXPECT_EQ(driver_.FindWindows("^Kelo$").size(), 1U);
    KeepScreenshot("0", "second_start");
    CloseProgram();
}

}  // namespace
}  // namespace kelo::e2e
