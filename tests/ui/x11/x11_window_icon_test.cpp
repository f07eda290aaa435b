// The kelo program gives its windows Kelo's icon: on a private X display, the
// main window carries _NET_WM_ICON with the icon's pictures, which the
// window manager shows in the title bar and the task list.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "x11/x_server.h"

// Xlib last: its macros (None, Bool, Status) clash with GoogleTest's and Qt's.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace kelo::test {
namespace {

// A 32-bit property of a window as numbers (Xlib hands them out as longs).
std::vector<unsigned long> CardinalProperty(::Display* connection, Window window,
                                            const char* name) {
    std::vector<unsigned long> values;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(connection, window, XInternAtom(connection, name, False), 0, 1 << 20,
                           False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data != nullptr) XFree(data);
    return values;
}

// The managed window titled `title`, or 0.
Window ClientWindow(::Display* connection, const std::string& title) {
    for (unsigned long window :
         CardinalProperty(connection, DefaultRootWindow(connection), "_NET_CLIENT_LIST")) {
        char* name = nullptr;
        const bool match =
            XFetchName(connection, window, &name) != 0 && name != nullptr && title == name;
        if (name != nullptr) XFree(name);
        if (match) return window;
    }
    return 0;
}

TEST(X11WindowIcon, TheMainWindowCarriesKelosIcon) {
    XServer server(true);
    if (!server.Available()) GTEST_SKIP() << server.Problem();
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    ChildProcess kelo({KELO_APP_PATH}, {{"DISPLAY", server.Display()},
                                        {"QT_QPA_PLATFORM", "xcb"},
                                        {"XDG_RUNTIME_DIR", runtime.path().toStdString()}});
    ::Display* connection = XOpenDisplay(server.Display().c_str());
    ASSERT_NE(connection, nullptr);
    // A window listed a moment ago may be gone when it is read (the window
    // manager's probes, Qt's short-lived windows): such a read gives
    // nothing, instead of Xlib's default of ending the test program.
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    Window window = 0;
    ASSERT_TRUE(WaitFor([&] { return (window = ClientWindow(connection, "Kelo")) != 0; },
                        std::chrono::seconds(60)))
        << "kelo showed no window";

    // _NET_WM_ICON: width, height, then width x height ARGB pixels, per size.
    std::vector<unsigned long> icon;
    ASSERT_TRUE(WaitFor([&] {
        icon = CardinalProperty(connection, window, "_NET_WM_ICON");
        return !icon.empty();
    })) << "no icon on the main window";
    std::map<unsigned long, std::size_t> pictures;  // side -> where its pixels start
    for (std::size_t at = 0; at + 2 <= icon.size();) {
        const unsigned long width = icon[at];
        const unsigned long height = icon[at + 1];
        if (width == height) pictures[width] = at + 2;
        at += 2 + width * height;
    }
    for (unsigned long side : {16UL, 32UL, 48UL}) EXPECT_TRUE(pictures.count(side)) << side;
    // Kelo's picture: its cream ground near the top middle of the 64-pixel one.
    ASSERT_TRUE(pictures.count(64));
    EXPECT_EQ(icon[pictures[64] + 6 * 64 + 32] & 0xffffffffUL, 0xfff5f1e6UL);
    XCloseDisplay(connection);
    kelo.Stop();
}

}  // namespace
}  // namespace kelo::test
