#pragma once

#include <string>

#include "platform/services.h"

// The Qt side of the Win32 services (win32_desktop.h); compiled on Windows only.
namespace kelo::platform {

// The clipboard through win32_clipboard.h: its text byte for byte.
class Win32Clipboard final : public Clipboard {
  public:
    [[nodiscard]] bool HoldsText() const override;
    [[nodiscard]] ClipboardRead Text() const override;
    ClipboardStatus Clear() override;
    [[nodiscard]] ClipboardStatus SetText(const std::string& text) override;
};

class Win32WindowActivator final : public WindowActivator {
  public:
    void ActivateByTitle(const std::string& title) override;
};

// WinHelp with the program folder's "Kelo.HLP>help"; nothing when that file
// is not there (WinHelp would wait on it).
class Win32HelpViewer final : public HelpViewer {
  public:
    explicit Win32HelpViewer(std::string programFolder);
    void ShowHelp(QWidget* owner) override;

  private:
    std::string programFolder_;
};

class Win32MouseCapture final : public MouseCapture {
  public:
    void Release() override;
};

}  // namespace kelo::platform
