#pragma once

#include "platform/services.h"

// The services that Qt itself provides on every platform.
namespace kelo::platform {

// The system clipboard's plain text through QClipboard. Qt reports no
// failure itself: on X11 a read that the owner did not answer and a write
// that did not make Kelo the owner are found out afterwards; elsewhere every
// access counts as done.
class QtClipboard final : public Clipboard {
  public:
    [[nodiscard]] bool HoldsText() const override;
    [[nodiscard]] ClipboardRead Text() const override;
    ClipboardStatus Clear() override;
    [[nodiscard]] ClipboardStatus SetText(const std::string& text) override;
};

// The least width of a message box whose title is `titleWidth` pixels wide in
// its own font: twice that (title bars often use a larger font) and the title
// bar's buttons.
[[nodiscard]] constexpr int MessageBoxMinimumWidth(int titleWidth) {
    return titleWidth * 2 + 150 > 240 ? titleWidth * 2 + 150 : 240;
}

// QMessageBox with the text, one OK button, no icon and the title, at least
// MessageBoxMinimumWidth wide.
class QtMessageBox final : public MessageBox {
  public:
    void Show(QWidget* parent, const std::string& text, const std::string& title) override;
};

// The hourglass as the application's override pointer; nested Begin/End pairs
// balance.
class QtBusyPointer final : public BusyPointer {
  public:
    void Begin(QWidget* window) override;
    void End(QWidget* window) override;
};

// Releases the mouse grab of whichever widget holds it.
class QtMouseCapture final : public MouseCapture {
  public:
    void Release() override;
};

// Does nothing: where no window can be activated (Wayland, offscreen).
class NullWindowActivator final : public WindowActivator {
  public:
    void ActivateByTitle(const std::string&) override {}
};

// Returns at once: where the clipboard is written synchronously (Windows) or
// nobody else takes it (offscreen).
class ImmediateHandOver final : public ClipboardHandOver {
  public:
    void AwaitTaken() override {}
};

}  // namespace kelo::platform
