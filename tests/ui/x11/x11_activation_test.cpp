// The X11 activation on a real display: with openbox through EWMH, and on a
// bare server by raising and focusing directly.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <memory>
#include <string>

#include "platform/x11/x11_window_activator.h"
#include "x11/x_server.h"

// Xlib last: its macros (None, Bool) clash with GoogleTest's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace kelo::test {
namespace {

class X11Activation : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        std::setlocale(LC_ALL, "C.UTF-8");
        server_ = std::make_unique<XServer>(GetParam());
        if (!server_->Available()) GTEST_SKIP() << server_->Problem();
        display_ = XOpenDisplay(server_->Display().c_str());
        ASSERT_NE(display_, nullptr);
        root_ = DefaultRootWindow(display_);
    }
    void TearDown() override {
        if (display_ != nullptr) XCloseDisplay(display_);
        server_.reset();
    }

    // A top-level window titled through WM_NAME, and through _NET_WM_NAME as
    // well when `netWmName`.
    Window MakeWindow(const char* title, bool netWmName) {
        const Window window =
            XCreateSimpleWindow(display_, root_, 10, 10, 200, 100, 0, 0, 0xFFFFFF);
        XStoreName(display_, window, title);
        if (netWmName) {
            XChangeProperty(display_, window, XInternAtom(display_, "_NET_WM_NAME", False),
                            XInternAtom(display_, "UTF8_STRING", False), 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(title),
                            static_cast<int>(std::strlen(title)));
        }
        XMapWindow(display_, window);
        XFlush(display_);
        return window;
    }

    Window RootWindowProperty(const char* name) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        Window value = 0;
        if (XGetWindowProperty(display_, root_, XInternAtom(display_, name, False), 0, 1024, False,
                               XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
            data != nullptr && count > 0) {
            value = reinterpret_cast<const unsigned long*>(data)[count - 1];
        }
        if (data != nullptr) XFree(data);
        return value;
    }

    Window Focused() {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        return focus;
    }

    std::unique_ptr<XServer> server_;
    ::Display* display_ = nullptr;
    Window root_ = 0;
};

TEST_P(X11Activation, ExactTitleWinsOverALaterPrefixMatch) {
    const bool managed = GetParam();
    const Window editor = MakeWindow("Vindor ", false);   // WM_NAME only
    const Window other = MakeWindow("Vindor - x", true);  // mapped later: on top
    MakeWindow("Vindor設計", true);                       // no blank after the name
    const Window keloWindow = MakeWindow("Kelo", true);
    if (managed) {
        ASSERT_TRUE(WaitFor([&] { return RootWindowProperty("_NET_CLIENT_LIST") == keloWindow; }));
    }
    platform::X11WindowActivator activator(display_);
    const auto isActive = [&](Window window) {
        return managed ? RootWindowProperty("_NET_ACTIVE_WINDOW") == window : Focused() == window;
    };
    activator.ActivateByTitle("Kelo");
    ASSERT_TRUE(WaitFor([&] { return isActive(keloWindow); }));

    activator.ActivateByTitle("Vindor ");
    EXPECT_TRUE(WaitFor([&] { return isActive(editor); }));

    // Without an exact title the prefix match is taken.
    XDestroyWindow(display_, editor);
    XFlush(display_);
    activator.ActivateByTitle("Kelo");
    ASSERT_TRUE(WaitFor([&] { return isActive(keloWindow); }));
    activator.ActivateByTitle("Vindor ");
    EXPECT_TRUE(WaitFor([&] { return isActive(other); }));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, X11Activation, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "openbox" : "bare"; });

}  // namespace
}  // namespace kelo::test
