#pragma once

#include <memory>

#include "platform/services.h"

namespace kelo::platform {

// The services of the running platform (X11 or Windows; a window activator
// that does nothing elsewhere). Needs the QApplication to exist; lives as long
// as the windows that use it.
class DesktopServices {
  public:
    DesktopServices();
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    [[nodiscard]] Services Get();

  private:
    std::unique_ptr<Clipboard> clipboard_;
    std::unique_ptr<WindowActivator> activator_;
    std::unique_ptr<HelpViewer> help_;
    std::unique_ptr<MouseCapture> mouseCapture_;
    std::unique_ptr<MessageBox> messageBox_;
    std::unique_ptr<BusyPointer> busyPointer_;
    std::unique_ptr<ClipboardHandOver> handOver_;
};

}  // namespace kelo::platform
