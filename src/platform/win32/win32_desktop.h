#pragma once

#include <string>
#include <string_view>

// The Win32 desktop calls that the windows need, without Qt.
namespace kelo::platform::win32 {

// Brings to the front the visible top-level window that PickWindowTitle
// picks by its title (read as wide text): restored first when minimised, then
// made the foreground window, attached to the current foreground thread's
// input so that a program in the background may do so. False when no window
// matched.
bool ActivateWindowByTitle(std::string_view title);

// Brings `window` (an HWND) to the front the same way: restored first when
// minimised, then made the foreground window.
void BringWindowToFront(void* window);

// Releases the mouse capture of the calling thread.
void ReleaseMouseCapture();

// Opens "Kelo.HLP" in `programFolder` (UTF-8) through WinHelp. Does nothing
// and returns false when that file does not exist: WinHelp would wait on a
// missing file.
bool ShowWindowsHelp(void* ownerWindow, const std::string& programFolder);

}  // namespace kelo::platform::win32
