/*
 * Adapts the Win32 helpers to the Qt-facing service interfaces: clipboard, window activation,
 * WinHelp and mouse capture each forward to one win32 call, with missing results turned into
 * statuses and widgets into native handles.
 */
#include "platform/win32/win32_services.h"

#include <QWidget>
#include <optional>
#include <utility>

#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_desktop.h"

namespace kelo::platform {

bool Win32Clipboard::HoldsText() const {
    return win32::ClipboardHoldsText();
}

ClipboardRead Win32Clipboard::Text() const {
    std::optional<std::string> text = win32::ReadClipboardText();
    // No text means the clipboard could not be opened, hence Busy; an empty text is still Done.
    if (!text) return {ClipboardStatus::Busy, {}};
    return {ClipboardStatus::Done, std::move(*text)};
}

ClipboardStatus Win32Clipboard::Clear() {
    return win32::ClearClipboard();
}

ClipboardStatus Win32Clipboard::SetText(const std::string& text) {
    return win32::WriteClipboardText(text);
}

void Win32WindowActivator::ActivateByTitle(const std::string& title) {
    static_cast<void>(win32::ActivateWindowByTitle(title));
}

Win32HelpViewer::Win32HelpViewer(std::string programFolder)
    : programFolder_(std::move(programFolder)) {}

void Win32HelpViewer::ShowHelp(QWidget* owner) {
    // Without an owner widget WinHelp gets a null window handle.
    void* window = owner != nullptr ? reinterpret_cast<void*>(owner->winId()) : nullptr;
    static_cast<void>(win32::ShowWindowsHelp(window, programFolder_));
}

void Win32MouseCapture::Release() {
    win32::ReleaseMouseCapture();
}

}  // namespace kelo::platform
