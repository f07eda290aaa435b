/*
 * Qt-facing adapters that forward activation, help and mouse release to the win32 desktop
 * functions, discarding whatever those calls return.
 */
#include "platform/win32_services.h"

#include <QWidget>

#include "platform/win32_desktop.h"

namespace kelo::platform {

void Win32WindowActivator::ActivateByTitle(const std::string& title) {
    static_cast<void>(win32::ActivateWindowByTitle(title));
}

Win32HelpViewer::Win32HelpViewer(std::string programFolder)
    : programFolder_(std::move(programFolder)) {}

void Win32HelpViewer::ShowHelp(QWidget* owner) {
    // A null owner passes a null window handle; otherwise Qt's native handle is used.
    void* window = owner != nullptr ? reinterpret_cast<void*>(owner->winId()) : nullptr;
    static_cast<void>(win32::ShowWindowsHelp(window, programFolder_));
}

void Win32MouseCapture::Release() {
    win32::ReleaseMouseCapture();
}

}  // namespace kelo::platform
