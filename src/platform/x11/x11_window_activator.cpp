#include "platform/x11/x11_window_activator.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/clipboard_trace.h"
#include "platform/title_match.h"
#include "platform/x11/x11_server_clock.h"

namespace kelo::platform {
namespace {

// Windows may vanish while we look at them: their BadWindow errors (and any
// other error of these requests) are ignored while the activation runs.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

class ErrorsIgnored {
  public:
    ErrorsIgnored() : previous_(XSetErrorHandler(IgnoreError)) {}
    ~ErrorsIgnored() { XSetErrorHandler(previous_); }
    ErrorsIgnored(const ErrorsIgnored&) = delete;
    ErrorsIgnored& operator=(const ErrorsIgnored&) = delete;

  private:
    XErrorHandler previous_;
};

// A property of 32-bit items (windows), empty when missing or of another type.
std::vector<Window> WindowListProperty(Display* display, Window window, Atom property) {
    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(display, window, property, 0, 1L << 20, False, XA_WINDOW, &actualType,
                           &actualFormat, &count, &bytesAfter, &data) == Success &&
        data != nullptr && actualType == XA_WINDOW && actualFormat == 32) {
        // Format 32 items come as longs, whatever the width of a long.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        windows.assign(items, items + count);
    }
    if (data != nullptr) XFree(data);
    return windows;
}

std::string Utf8NetWmName(Display* display, Window window, Atom netWmName, Atom utf8String) {
    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netWmName, 0, 1L << 16, False, utf8String, &actualType,
                           &actualFormat, &count, &bytesAfter, &data) == Success &&
        data != nullptr && actualType == utf8String && actualFormat == 8) {
        title.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) XFree(data);
    return title;
}

// WM_NAME in whatever encoding it carries (STRING, COMPOUND_TEXT, UTF8_STRING).
std::string Utf8WmName(Display* display, Window window) {
    XTextProperty property{};
    std::string title;
    if (XGetWMName(display, window, &property) == 0) return title;
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success &&
        list != nullptr) {
        if (count > 0 && list[0] != nullptr) title = list[0];
        XFreeStringList(list);
    }
    if (property.value != nullptr) XFree(property.value);
    return title;
}

// True when a window manager answers: the root names a check window that
// names itself.
bool WindowManagerRuns(Display* display, Window root, Atom supportingCheck) {
    const std::vector<Window> check = WindowListProperty(display, root, supportingCheck);
    if (check.empty()) return false;
    const std::vector<Window> self = WindowListProperty(display, check.front(), supportingCheck);
    return !self.empty() && self.front() == check.front();
}

std::vector<Window> RootChildren(Display* display, Window root) {
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> windows;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) != 0 &&
        children != nullptr) {
        windows.assign(children, children + count);
    }
    if (children != nullptr) XFree(children);
    return windows;
}

// The parent of `window`; 0 at the root or when the window is gone.
Window Parent(Display* display, Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return 0;
    if (children != nullptr) XFree(children);
    return parent == root ? 0 : parent;
}

// Whether `ancestor` is `window` or one of the windows that contain it (the
// root excluded).
bool Contains(Display* display, Window ancestor, Window window) {
    for (int depth = 0; window != 0 && depth < 64; ++depth) {
        if (window == ancestor) return true;
        window = Parent(display, window);
    }
    return false;
}

// The window that the window manager names active; 0 for none.
Window ActiveWindow(Display* display, Window root, Atom activeWindow) {
    const std::vector<Window> active = WindowListProperty(display, root, activeWindow);
    return active.empty() ? 0 : active.front();
}

Window FocusWindow(Display* display) {
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    return focus == PointerRoot ? 0 : focus;
}

// The focus is in the window, in one of its own windows, or on the frame
// that a window manager put around it.
bool FocusHeldBy(Display* display, Window window) {
    const Window focus = FocusWindow(display);
    return focus != 0 && (Contains(display, window, focus) || Contains(display, focus, window));
}

std::string Hex(unsigned long value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%lx", value);
    return text;
}

}  // namespace

X11WindowActivator::X11WindowActivator(Display* display, Timing timing, Pause pause)
    : timing_(timing), pause_(std::move(pause)) {
    if (display != nullptr) display_ = XOpenDisplay(XDisplayString(display));
    if (display_ != nullptr) clock_ = std::make_unique<X11ServerClock>(display_);
}

X11WindowActivator::~X11WindowActivator() {
    clock_.reset();
    if (display_ != nullptr) XCloseDisplay(display_);
}

void X11WindowActivator::ActivateByTitle(const std::string& title) {
    Display* display = display_;
    if (display == nullptr) {
        TraceClipboard("activation: no connection of its own to the X display");
        return;
    }
    const ErrorsIgnored errorsIgnored;
    const Window root = DefaultRootWindow(display);
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
    const Atom activeWindow = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    const Atom supportingCheck = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);

    const bool managed = WindowManagerRuns(display, root, supportingCheck);
    const std::vector<Window> windows =
        managed ? WindowListProperty(display, root, clientList) : RootChildren(display, root);
    std::vector<std::string> titles;
    titles.reserve(windows.size());
    for (const Window window : windows) {
        std::string name = Utf8NetWmName(display, window, netWmName, utf8String);
        if (name.empty()) name = Utf8WmName(display, window);
        titles.push_back(std::move(name));
    }
    const auto picked = PickWindowTitle(titles, title);
    if (!picked) {
        TraceClipboard("activation: no window titled \"" + EscapedBytes(title) + "\"");
        return;
    }
    const Window target = windows[*picked];
    TraceClipboard("activation: window " + Hex(target) + " \"" + EscapedBytes(titles[*picked]) +
                   "\"" + (managed ? "" : " (no window manager)"));

    const auto activeNow = [&] {
        if (managed && ActiveWindow(display, root, activeWindow) != target) return false;
        return FocusHeldBy(display, target);
    };
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
    };
    for (int request = 1;; ++request) {
        // A stamp from the server's clock: window managers and clients order
        // focus changes by it and ignore one older than the last change.
        const Time time = clock_->Now();
        if (managed) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = target;
            event.xclient.message_type = activeWindow;
            event.xclient.format = 32;
            event.xclient.data.l[0] = 2;  // source: a pager-like tool acting for the user
            event.xclient.data.l[1] = static_cast<long>(time);
            event.xclient.data.l[2] = static_cast<long>(ActiveWindow(display, root, activeWindow));
            XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask,
                       &event);
        } else {
            XMapRaised(display, target);
            XSetInputFocus(display, target, RevertToParent, time);
        }
        XFlush(display);
        TraceClipboard("activation: request " + std::to_string(request) + " at server time " +
                       std::to_string(time) + " (" + std::to_string(elapsed().count()) + " ms)");
        const auto next = timing_.retry * request;
        while (elapsed() < next && elapsed() < timing_.bound) {
            pause_(timing_.check);
            if (activeNow()) {
                TraceClipboard("activation: active after " + std::to_string(elapsed().count()) +
                               " ms");
                return;
            }
        }
        if (elapsed() >= timing_.bound) break;
    }
    // Left silent: the text is on the clipboard, the user can switch by hand.
    TraceClipboard("activation: not active after " + std::to_string(elapsed().count()) +
                   " ms (active window " + Hex(ActiveWindow(display, root, activeWindow)) +
                   ", focus " + Hex(FocusWindow(display)) + ")");
}

}  // namespace kelo::platform
