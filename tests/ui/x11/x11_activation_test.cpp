// The X11 activation on a real display: with openbox through EWMH, and on a
// bare server by raising and focusing directly; confirmed, and repeated when
// a request took no effect.
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/x11/x11_window_activator.h"
#include "x11/x_server.h"

// Xlib last: its macros (None, Bool) clash with GoogleTest's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kelo::test {
namespace {

using std::chrono::milliseconds;

// Generous for a busy machine: a test waits this long only where the
// activation is meant to fail.
constexpr platform::X11WindowActivator::Timing kTiming{milliseconds(10), milliseconds(200),
                                                       milliseconds(2000)};

// A _NET_ACTIVE_WINDOW request as the window manager received it.
struct ActivationRequest {
    Window window;
    long source;
    unsigned long time;
};

class X11Activation : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        std::setlocale(LC_ALL, "C.UTF-8");
        server_ = std::make_unique<XServer>(GetParam());
        if (!server_->Available()) GTEST_SKIP() << server_->Problem();
        display_ = XOpenDisplay(server_->Display().c_str());
        ASSERT_NE(display_, nullptr);
        root_ = DefaultRootWindow(display_);
        // Requests to the window manager are sent to the root for its
        // substructure: a second listener sees them too.
        XSelectInput(display_, root_, SubstructureNotifyMask);
        activeWindowAtom_ = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        protocolsAtom_ = XInternAtom(display_, "WM_PROTOCOLS", False);
        takeFocusAtom_ = XInternAtom(display_, "WM_TAKE_FOCUS", False);
    }
    void TearDown() override {
        unsetenv("KELO_CLIPBOARD_TRACE");
        if (display_ != nullptr) XCloseDisplay(display_);
        server_.reset();
    }

    platform::X11WindowActivator MakeActivator() {
        return platform::X11WindowActivator(display_, kTiming,
                                            [this](milliseconds span) { Pump(span); });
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

    // A window that takes the focus itself when the window manager offers it
    // (WM_TAKE_FOCUS, no input hint), as Wine's windows do; see Pump.
    Window MakeEditorWindow(const char* title) {
        const Window window =
            XCreateSimpleWindow(display_, root_, 300, 10, 200, 100, 0, 0, 0xFFFFFF);
        XStoreName(display_, window, title);
        XWMHints hints{};
        hints.flags = InputHint;
        hints.input = False;
        XSetWMHints(display_, window, &hints);
        Atom protocols[] = {takeFocusAtom_};
        XSetWMProtocols(display_, window, protocols, 1);
        XMapWindow(display_, window);
        XFlush(display_);
        editor_ = window;
        return window;
    }

    // Handles this connection's events for `span`: the editor window takes
    // each offer of the focus after the first `offersIgnored_`, and the
    // activation requests are noted.
    void Pump(milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        do {
            while (XPending(display_) > 0) {
                XEvent event{};
                XNextEvent(display_, &event);
                if (event.type != ClientMessage) continue;
                const XClientMessageEvent& message = event.xclient;
                if (message.message_type == activeWindowAtom_) {
                    requests_.push_back({message.window, message.data.l[0],
                                         static_cast<unsigned long>(message.data.l[1])});
                } else if (message.message_type == protocolsAtom_ &&
                           static_cast<Atom>(message.data.l[0]) == takeFocusAtom_ &&
                           message.window == editor_ && ++offers_ > offersIgnored_) {
                    XSetInputFocus(display_, editor_, RevertToParent,
                                   static_cast<Time>(message.data.l[1]));
                    XFlush(display_);
                }
            }
            std::this_thread::sleep_for(milliseconds(2));
        } while (std::chrono::steady_clock::now() < end);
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

    // The editor and "Kelo", Kelo active: the editor's offers of the focus
    // so far are handled and forgotten.
    void SetUpEditorBesideKelo() {
        MakeEditorWindow("Vindor ");
        kelo_ = MakeWindow("Kelo", true);
        ASSERT_TRUE(WaitFor([&] { return RootWindowProperty("_NET_CLIENT_LIST") == kelo_; }));
        MakeActivator().ActivateByTitle("Kelo");
        ASSERT_EQ(RootWindowProperty("_NET_ACTIVE_WINDOW"), kelo_);
        Pump(milliseconds(50));
        offers_ = 0;
        requests_.clear();
    }

    static std::string TraceOf(const std::function<void()>& action) {
        setenv("KELO_CLIPBOARD_TRACE", "1", 1);
        ::testing::internal::CaptureStderr();
        action();
        std::string trace = ::testing::internal::GetCapturedStderr();
        unsetenv("KELO_CLIPBOARD_TRACE");
        return trace;
    }

    static std::string Hex(Window window) {
        char text[24];
        std::snprintf(text, sizeof text, "0x%lx", window);
        return text;
    }

    std::unique_ptr<XServer> server_;
    ::Display* display_ = nullptr;
    Window root_ = 0;
    Atom activeWindowAtom_ = 0;
    Atom protocolsAtom_ = 0;
    Atom takeFocusAtom_ = 0;
    Window editor_ = 0;
    Window kelo_ = 0;
    int offers_ = 0;
    int offersIgnored_ = 0;
    std::vector<ActivationRequest> requests_;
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
    platform::X11WindowActivator activator = MakeActivator();
    // The activation returns once it took effect.
    const auto isActive = [&](Window window) {
        return managed ? RootWindowProperty("_NET_ACTIVE_WINDOW") == window : Focused() == window;
    };
    activator.ActivateByTitle("Kelo");
    EXPECT_TRUE(isActive(keloWindow));

    activator.ActivateByTitle("Vindor ");
    EXPECT_TRUE(isActive(editor));

    // Without an exact title the prefix match is taken.
    XDestroyWindow(display_, editor);
    XFlush(display_);
    activator.ActivateByTitle("Kelo");
    EXPECT_TRUE(isActive(keloWindow));
    activator.ActivateByTitle("Vindor ");
    EXPECT_TRUE(isActive(other));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, X11Activation, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "openbox" : "bare"; });

class X11ConfirmedActivation : public X11Activation {};

// A window that took the focus at the first offer: one request, stamped with
// the server's time and marked as coming from the user, and each step traced.
TEST_P(X11ConfirmedActivation, OneRequestWhenItTakesEffect) {
    SetUpEditorBesideKelo();
    const std::string trace = TraceOf([&] { MakeActivator().ActivateByTitle("Vindor "); });
    EXPECT_EQ(RootWindowProperty("_NET_ACTIVE_WINDOW"), editor_);
    EXPECT_EQ(Focused(), editor_);
    Pump(milliseconds(50));
    ASSERT_EQ(requests_.size(), 1U);
    EXPECT_EQ(requests_[0].window, editor_);
    EXPECT_EQ(requests_[0].source, 2);
    EXPECT_NE(requests_[0].time, 0UL);
    EXPECT_NE(trace.find(" kelo activation: window " + Hex(editor_) + " \"Vindor \"\n"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find(" kelo activation: request 1 at server time " +
                         std::to_string(requests_[0].time) + " "),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find(" kelo activation: active after "), std::string::npos) << trace;
    EXPECT_EQ(trace.find("request 2"), std::string::npos) << trace;

    const std::string missing = TraceOf([&] { MakeActivator().ActivateByTitle("Vindor 2"); });
    EXPECT_NE(missing.find(" kelo activation: no window titled \"Vindor 2\"\n"), std::string::npos)
        << missing;
}

// A request that the window did not act on (the focus offered, not taken) is
// repeated with a newer time until the window is active.
TEST_P(X11ConfirmedActivation, ARequestWithoutEffectIsRepeated) {
    SetUpEditorBesideKelo();
    offersIgnored_ = 1;
    const std::string trace = TraceOf([&] { MakeActivator().ActivateByTitle("Vindor "); });
    EXPECT_EQ(RootWindowProperty("_NET_ACTIVE_WINDOW"), editor_);
    EXPECT_EQ(Focused(), editor_);
    Pump(milliseconds(50));
    ASSERT_GE(requests_.size(), 2U);
    EXPECT_GT(requests_[1].time, requests_[0].time);
    EXPECT_NE(trace.find(" kelo activation: request 2 at server time "), std::string::npos)
        << trace;
    EXPECT_NE(trace.find(" kelo activation: active after "), std::string::npos) << trace;
}

// A window that never takes the focus is left after the bound, silently but
// for the trace; the active window stays.
TEST_P(X11ConfirmedActivation, AWindowThatNeverTakesTheFocusIsLeftAtTheBound) {
    SetUpEditorBesideKelo();
    offersIgnored_ = 1000;
    const std::string trace = TraceOf([&] { MakeActivator().ActivateByTitle("Vindor "); });
    EXPECT_NE(Focused(), editor_);
    EXPECT_GE(requests_.size(), 2U);
    EXPECT_NE(trace.find(" kelo activation: not active after "), std::string::npos) << trace;
    EXPECT_EQ(trace.find(" kelo activation: active after "), std::string::npos) << trace;
}

INSTANTIATE_TEST_SUITE_P(WithWindowManager, X11ConfirmedActivation, ::testing::Values(true),
                         [](const auto&) { return "openbox"; });

}  // namespace
}  // namespace kelo::test
