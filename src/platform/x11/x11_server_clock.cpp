/*
 * Reads the X server's clock through a hidden 1×1 window. The constructor creates the window and
 * subscribes to its property changes. Now appends zero bytes to a private property and waits for
 * the resulting PropertyNotify, whose timestamp is the server time.
 */
#include "platform/x11/x11_server_clock.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

namespace kelo::platform {

X11ServerClock::X11ServerClock(Display* display) : display_(display) {
    // Never mapped: only its property changes are of use.
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), -10, -10, 1, 1, 0, 0, 0);
    XSelectInput(display_, window_, PropertyChangeMask);
    property_ = XInternAtom(display_, "_KELO_SERVER_TIME", False);
}

X11ServerClock::~X11ServerClock() {
    XDestroyWindow(display_, window_);
    XFlush(display_);
}

unsigned long X11ServerClock::Now() {
    XChangeProperty(display_, window_, property_, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XFlush(display_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    XEvent event{};
    // Waits on the connection's socket rather than spinning; once one second has passed without
    // the event, CurrentTime is returned.
    while (XCheckTypedWindowEvent(display_, window_, PropertyNotify, &event) == False) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return CurrentTime;
        pollfd readable{ConnectionNumber(display_), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left.count()));
    }
    return event.xproperty.time;
}

}  // namespace kelo::platform
