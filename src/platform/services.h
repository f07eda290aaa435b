#pragma once

#include <string>

#include "platform/clipboard_status.h"

class QWidget;

namespace kelo::platform {

// A read of the clipboard: its text when the status is Done.
struct ClipboardRead {
    ClipboardStatus status = ClipboardStatus::Done;
    std::string text;
};

// Plain-text clipboard. Texts are UTF-8. Each access opens the clipboard only
// to copy the text in or out, and says whether it did.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    [[nodiscard]] virtual bool HoldsText() const = 0;
    [[nodiscard]] virtual ClipboardRead Text() const = 0;
    virtual ClipboardStatus Clear() = 0;
    // Replaces the clipboard's content with `text` in one step: when it
    // fails, the clipboard keeps what it held.
    [[nodiscard]] virtual ClipboardStatus SetText(const std::string& text) = 0;
};

// After a write, waits until the clipboard's other clients (a clipboard
// manager, Wine's, which fills the Windows clipboard of an editor under Wine)
// have taken the new text, so that a window activated next finds it there.
// The wait is bounded and processes events meanwhile, except user input (no
// command can start inside it). Where a write is synchronous it returns at once.
class ClipboardHandOver {
  public:
    virtual ~ClipboardHandOver() = default;
    virtual void AwaitTaken() = 0;
};

// Brings to the front the top-level window whose title equals `title` or,
// failing that, begins with it. Does nothing when there is none.
class WindowActivator {
  public:
    virtual ~WindowActivator() = default;
    virtual void ActivateByTitle(const std::string& title) = 0;
};

// Shows Kelo's help ("Kelo.HLP" through the system's help where it exists
// on Windows, else Kelo's own help window).
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    virtual void ShowHelp(QWidget* owner) = 0;
};

// Releases the mouse capture (mouse moves over backgrounds, frames, labels).
class MouseCapture {
  public:
    virtual ~MouseCapture() = default;
    virtual void Release() = 0;
};

// A modal message box with the text, one OK button and the title.
class MessageBox {
  public:
    virtual ~MessageBox() = default;
    virtual void Show(QWidget* parent, const std::string& text, const std::string& title) = 0;
};

// The hourglass pointer over a window while a command runs.
class BusyPointer {
  public:
    virtual ~BusyPointer() = default;
    virtual void Begin(QWidget* window) = 0;
    virtual void End(QWidget* window) = 0;
};

// Shows the busy pointer for a scope; every way out restores it.
class BusyScope {
  public:
    BusyScope(BusyPointer& pointer, QWidget* window) : pointer_(pointer), window_(window) {
        pointer_.Begin(window_);
    }
    ~BusyScope() { End(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    // Restores the pointer early (some messages show after it is back).
    void End() {
        if (window_ == nullptr) return;
        pointer_.End(window_);
        window_ = nullptr;
    }

  private:
    BusyPointer& pointer_;
    QWidget* window_;
};

// Whether another instance of the program already runs. Claiming is done once
// at start-up; a crashed earlier instance must not block a new one.
class SingleInstance {
  public:
    virtual ~SingleInstance() = default;
    [[nodiscard]] virtual bool AnotherInstanceRuns() = 0;
};

// The services the windows use, owned by the program (or by a test).
struct Services {
    Clipboard& clipboard;
    WindowActivator& activator;
    HelpViewer& help;
    MouseCapture& mouseCapture;
    MessageBox& messageBox;
    BusyPointer& busyPointer;
    ClipboardHandOver& handOver;
};

}  // namespace kelo::platform
