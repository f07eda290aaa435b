#include "platform/win32_services.h"

#include <windows.h>

#include <QString>
#include <QWidget>
#include <vector>

#include "platform/help_request.h"
#include "platform/title_match.h"

namespace kelo::platform {
namespace {

struct TopLevelWindows {
    std::vector<HWND> windows;
    std::vector<std::string> titles;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM context) {
    auto* found = reinterpret_cast<TopLevelWindows*>(context);
    const int length = GetWindowTextLengthW(window);
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, title.data(), length + 1);
    title.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    found->windows.push_back(window);
    found->titles.push_back(QString::fromStdWString(title).toStdString());
    return TRUE;
}

}  // namespace

void Win32WindowActivator::ActivateByTitle(const std::string& title) {
    TopLevelWindows found;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&found));
    const auto picked = PickWindowTitle(found.titles, title);
    if (!picked) return;
    HWND window = found.windows[*picked];
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
}

Win32HelpViewer::Win32HelpViewer(std::string programFolder)
    : programFolder_(std::move(programFolder)) {}

void Win32HelpViewer::ShowHelp(QWidget* owner) {
    // The request goes to the ANSI call in the system's code page.
    const QString request = QString::fromStdString(WindowsHelpRequest(programFolder_));
    const std::string local = request.toLocal8Bit().toStdString();
    HWND window = owner != nullptr ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    // The result is not used.
    static_cast<void>(WinHelpA(window, local.c_str(), HELP_CONTENTS, 0));
}

void Win32MouseCapture::Release() {
    ReleaseCapture();
}

}  // namespace kelo::platform
