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

// kelo says that it has no display, instead of Qt's abort, only where Qt
// would find none; Wayland sessions and platforms chosen by the user (the
// tests' offscreen) are Qt's business as before.
TEST(NoDisplayToOpen, OnlyWhereQtWouldFindNone) {
    struct Case {
        const char* userChoice;
        const char* display;
        const char* waylandDisplay;
        bool missing;
    };
    const Case cases[] = {
        {"", "", "", true},           {"", ":0", "", false},
        {"", "", "wayland-0", false},  // a Wayland session without XWayland
        {"offscreen", "", "", false}, {"wayland", "", "", false},
        {"xcb", "", "", true},        {"xcb:nograb", "", "", true},
        {"xcb;xcb", "", "", true},    {"xcb;offscreen", "", "", false},
        {"xcb", ":1", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.userChoice) + "|" + c.display + "|" + c.waylandDisplay);
        EXPECT_EQ(NoDisplayToOpen(c.userChoice, c.display, c.waylandDisplay), c.missing);
    }
}

}  // namespace
}  // namespace kelo::platform
