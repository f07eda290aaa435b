#pragma once

#include <string>

#include "platform/services.h"

// The Qt side of the Win32 services (win32_desktop.h); compiled on Windows only.
namespace kelo::platform {

class Win32WindowActivator final : public WindowActivator {
  public:
    void ActivateByTitle(const std::string& title) override;
};

// WinHelp with the program folder's "Kelo.HLP>help" when that file exists;
// otherwise the fallback viewer (Kelo's own help).
class Win32HelpViewer final : public HelpViewer {
  public:
    Win32HelpViewer(std::string programFolder, HelpViewer& fallback);
    void ShowHelp(QWidget* owner) override;

  private:
    std::string programFolder_;
    HelpViewer& fallback_;
};

class Win32MouseCapture final : public MouseCapture {
  public:
    void Release() override;
};

}  // namespace kelo::platform
