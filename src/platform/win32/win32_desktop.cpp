#include <windows.h>

#include <vector>

#include "platform/help_request.h"
#include "platform/os/wide_text.h"
#include "platform/title_match.h"
#include "platform/win32/win32_desktop.h"

namespace kelo::platform::win32 {
namespace {

using system::Utf8FromWide;
using system::WideFromUtf8;

struct TopLevelWindows {
    std::vector<HWND> windows;
    std::vector<std::string> titles;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM context) {
    if (!IsWindowVisible(window)) return TRUE;  // hidden helpers are no one's editor
    auto* found = reinterpret_cast<TopLevelWindows*>(context);
    const int length = GetWindowTextLengthW(window);
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, title.data(), length + 1);
    title.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    found->windows.push_back(window);
    found->titles.push_back(Utf8FromWide(title));
    return TRUE;
}

// Makes `window` the foreground window. Windows lets only the foreground
// program do that; sharing the input state of the foreground window's thread
// for the moment of the call counts as being it.
void BringToForeground(HWND window) {
    const HWND foreground = GetForegroundWindow();
    const DWORD ownThread = GetCurrentThreadId();
    const DWORD foregroundThread =
        foreground != nullptr ? GetWindowThreadProcessId(foreground, nullptr) : 0;
    const bool attached = foregroundThread != 0 && foregroundThread != ownThread &&
                          AttachThreadInput(ownThread, foregroundThread, TRUE) != FALSE;
    BringWindowToTop(window);
    SetForegroundWindow(window);
    if (attached) AttachThreadInput(ownThread, foregroundThread, FALSE);
}

}  // namespace

bool ActivateWindowByTitle(std::string_view title) {
    TopLevelWindows found;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&found));
    const auto picked = PickWindowTitle(found.titles, title);
    if (!picked) return false;
    BringWindowToFront(found.windows[*picked]);
    return true;
}

void BringWindowToFront(void* window) {
    const auto handle = static_cast<HWND>(window);
    if (IsIconic(handle)) ShowWindow(handle, SW_RESTORE);
    BringToForeground(handle);
}

void ReleaseMouseCapture() {
    ReleaseCapture();
}

bool ShowWindowsHelp(void* ownerWindow, const std::string& programFolder) {
    const DWORD attributes =
        GetFileAttributesW(WideFromUtf8(WindowsHelpFile(programFolder)).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return false;
    }
    const std::wstring request = WideFromUtf8(WindowsHelpRequest(programFolder));
    // The result is not used: the help window reports its own failures.
    static_cast<void>(WinHelpW(static_cast<HWND>(ownerWindow), request.c_str(), HELP_CONTENTS, 0));
    return true;
}

}  // namespace kelo::platform::win32
