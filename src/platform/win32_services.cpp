#include "platform/win32_services.h"

#include <QWidget>

#include "platform/win32_desktop.h"

namespace kelo::platform {

void Win32WindowActivator::ActivateByTitle(const std::string& title) {
    static_cast<void>(win32::ActivateWindowByTitle(title));
}

Win32HelpViewer::Win32HelpViewer(std::string programFolder, HelpViewer& fallback)
    : programFolder_(std::move(programFolder)), fallback_(fallback) {}

void Win32HelpViewer::ShowHelp(QWidget* owner) {
    void* window = owner != nullptr ? reinterpret_cast<void*>(owner->winId()) : nullptr;
    if (!win32::ShowWindowsHelp(window, programFolder_)) fallback_.ShowHelp(owner);
}

void Win32MouseCapture::Release() {
    win32::ReleaseMouseCapture();
}

}  // namespace kelo::platform
