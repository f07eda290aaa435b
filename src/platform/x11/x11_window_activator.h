#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/services.h"

// Xlib's display, declared as Xlib does so that this header stays free of
// Xlib's macros (which clash with Qt's headers).
struct _XDisplay;

namespace kelo::platform {

class X11ServerClock;

// Activation on X11 through Xlib, confirmed. With a window manager (EWMH):
// the windows of _NET_CLIENT_LIST, titles from _NET_WM_NAME or WM_NAME, and a
// _NET_ACTIVE_WINDOW request to the root window, stamped with the server's
// time. Without one: the root's children, raised and given the input focus
// directly. The request is repeated until the window is active (the window
// manager names it active and the input focus is in it) or the bound is
// reached; a window that stays inactive is left so, silently. The
// clipboard trace notes the window, each request and the outcome.
class X11WindowActivator final : public WindowActivator {
  public:
    struct Timing {
        std::chrono::milliseconds check;  // between two looks at the outcome
        std::chrono::milliseconds retry;  // from one request to the next
        std::chrono::milliseconds bound;  // the longest wait in all
    };
    // Waits for so long while the program goes on with its events (Kelo: all
    // but user input, so that it answers the editor's clipboard requests).
    using Pause = std::function<void(std::chrono::milliseconds)>;

    // Opens a connection of its own to the display of `display` (Qt's event
    // thread reads the events of Kelo's, and the server's time comes as an
    // event); does nothing when that fails.
    X11WindowActivator(_XDisplay* display, Timing timing, Pause pause);
    ~X11WindowActivator() override;
    X11WindowActivator(const X11WindowActivator&) = delete;
    X11WindowActivator& operator=(const X11WindowActivator&) = delete;

    void ActivateByTitle(const std::string& title) override;

  private:
    _XDisplay* display_ = nullptr;
    std::unique_ptr<X11ServerClock> clock_;
    Timing timing_;
    Pause pause_;
};

}  // namespace kelo::platform
