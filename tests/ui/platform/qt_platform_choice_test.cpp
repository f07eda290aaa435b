#include "platform/qt_platform_choice.h"

#include <gtest/gtest.h>

namespace kelo::platform {
namespace {

TEST(ChooseQtPlatform, X11WhenADisplayIsReachableAndTheUserChoseNothing) {
    struct Case {
        const char* userChoice;
        const char* display;
        bool reachable;
        std::optional<std::string> chosen;
        bool asked;
    };
    const Case cases[] = {
        {"", ":0", true, "xcb", true},  // a Wayland desktop with XWayland, too
        {"", ":0", false, std::nullopt, true},
        {"", "", true, std::nullopt, false},  // no X display: Qt's own choice
        {"wayland", ":0", true, std::nullopt, false},
        {"offscreen", "", true, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.userChoice) + "|" + c.display);
        bool asked = false;
        const auto chosen = ChooseQtPlatform(c.userChoice, c.display, [&] {
            asked = true;
            return c.reachable;
        });
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(asked, c.asked);
    }
}

}  // namespace
}  // namespace kelo::platform
