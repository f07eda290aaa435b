#pragma once

#include <string>

#include "platform/services.h"

// The services that need the Win32 API; compiled on Windows only.
namespace kelo::platform {

// EnumWindows over the top-level windows, the title match, SetForegroundWindow.
class Win32WindowActivator final : public WindowActivator {
  public:
    void ActivateByTitle(const std::string& title) override;
};

// WinHelpA with the program folder's "Kelo.HLP>help" and HELP_CONTENTS.
class Win32HelpViewer final : public HelpViewer {
  public:
    explicit Win32HelpViewer(std::string programFolder);
    void ShowHelp(QWidget* owner) override;

  private:
    std::string programFolder_;
};

// ReleaseCapture.
class Win32MouseCapture final : public MouseCapture {
  public:
    void Release() override;
};

}  // namespace kelo::platform
