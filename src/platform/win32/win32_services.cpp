#include "platform/win32/win32_services.h"

#include <QWidget>

#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_desktop.h"

namespace kelo::platform {

bool Win32Clipboard::HoldsText() const {
    return win32::ClipboardHoldsText();
}

std::string Win32Clipboard::Text() const {
    return win32::ReadClipboardText().value_or(std::string());
}

// A failed write ends the command as if it had written (the windows report
// nothing for it); what the clipboard then holds is what Windows left.
void Win32Clipboard::Clear() {
    static_cast<void>(win32::ClearClipboard());
}

void Win32Clipboard::SetText(const std::string& text) {
    static_cast<void>(win32::WriteClipboardText(text));
}

void Win32WindowActivator::ActivateByTitle(const std::string& title) {
    static_cast<void>(win32::ActivateWindowByTitle(title));
}

Win32HelpViewer::Win32HelpViewer(std::string programFolder)
    : programFolder_(std::move(programFolder)) {}

void Win32HelpViewer::ShowHelp(QWidget* owner) {
    void* window = owner != nullptr ? reinterpret_cast<void*>(owner->winId()) : nullptr;
    static_cast<void>(win32::ShowWindowsHelp(window, programFolder_));
}

void Win32MouseCapture::Release() {
    win32::ReleaseMouseCapture();
}

}  // namespace kelo::platform
