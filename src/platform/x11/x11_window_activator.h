#pragma once

#include "platform/services.h"

// Xlib's display, declared as Xlib does so that this header stays free of
// Xlib's macros (which clash with Qt's headers).
struct _XDisplay;

namespace kelo::platform {

// Activation on X11 through Xlib. With a window manager (EWMH): the windows
// of _NET_CLIENT_LIST, titles from _NET_WM_NAME or WM_NAME, and a
// _NET_ACTIVE_WINDOW request to the root window. Without one: the root's
// children, raised and given the input focus directly.
class X11WindowActivator final : public WindowActivator {
  public:
    // `display` stays owned by the caller and must outlive the activator.
    explicit X11WindowActivator(_XDisplay* display) : display_(display) {}
    void ActivateByTitle(const std::string& title) override;

  private:
    _XDisplay* display_;
};

}  // namespace kelo::platform
