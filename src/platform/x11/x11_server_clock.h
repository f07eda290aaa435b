#pragma once

// Xlib's display, declared as Xlib does so that this header stays free of
// Xlib's macros (which clash with Qt's headers).
struct _XDisplay;

namespace kelo::platform {

// The X server's time now, for requests that a window manager orders by
// time. Xlib has no call for it: a zero-length append to a property of a
// window of our own is answered by the server with a PropertyNotify that
// carries its time. The connection's events must be read by nobody else.
class X11ServerClock {
  public:
    // `display` stays owned by the caller and must outlive the clock.
    explicit X11ServerClock(_XDisplay* display);
    ~X11ServerClock();
    X11ServerClock(const X11ServerClock&) = delete;
    X11ServerClock& operator=(const X11ServerClock&) = delete;

    // The server's time (a 32-bit millisecond count); 0 (CurrentTime) when
    // the server did not answer within a second.
    [[nodiscard]] unsigned long Now();

  private:
    _XDisplay* display_;
    unsigned long window_ = 0;
    unsigned long property_ = 0;
};

}  // namespace kelo::platform
