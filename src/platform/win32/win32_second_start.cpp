/*
 * Gives the running Kelo a message-only window of its own class and lets a second start send it
 * one message. The window's user data points at the stored onCall_, which the procedure runs on
 * the call message before it returns the fixed answer. The caller compares that answer, so a
 * window of the same class that does not give it does not count as answered.
 */
#include "platform/win32/win32_second_start.h"

#include <windows.h>

namespace kelo::platform::win32 {
namespace {

constexpr wchar_t kClassName[] = L"KeloSecondStart";
constexpr UINT kCallMessage = WM_APP + 1;
constexpr LRESULT kAnswer = 0x4B656C6F;  // "Kelo": no other window answers this

LRESULT CALLBACK SecondStartProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == kCallMessage) {
        auto* onCall =
            reinterpret_cast<std::function<void()>*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // With no callback stored, or an empty one, the call is still answered.
        if (onCall != nullptr && *onCall) (*onCall)();
        return kAnswer;
    }
    return DefWindowProcW(window, message, w, l);
}

HINSTANCE ThisModule() {
    return GetModuleHandleW(nullptr);
}

}  // namespace

SecondStartWindow::SecondStartWindow(std::function<void()> onCall) : onCall_(std::move(onCall)) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = SecondStartProcedure;
    windowClass.hInstance = ThisModule();
    windowClass.lpszClassName = kClassName;
    // A class already registered by this program is as good.
    if (RegisterClassW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return;
    HWND window = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  ThisModule(), nullptr);
    if (window == nullptr) return;
    // The pointer is to the member onCall_, which lives as long as this object (it cannot be
    // copied), and the destructor destroys the window with it.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&onCall_));
    window_ = window;
}

SecondStartWindow::~SecondStartWindow() {
    if (window_ != nullptr) DestroyWindow(static_cast<HWND>(window_));
}

bool CallSecondStartWindow(std::chrono::milliseconds bound) {
    HWND window = FindWindowExW(HWND_MESSAGE, nullptr, kClassName, nullptr);
    if (window == nullptr) return false;
    // This process was started by the user and may give the foreground away;
    // the running Kelo may then take it.
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != 0) AllowSetForegroundWindow(owner);
    DWORD_PTR answer = 0;
    // SMTO_ABORTIFHUNG gives up at once on a hung window and SMTO_BLOCK waits without handling
    // other messages; the bound is passed as whole milliseconds.
    const LRESULT sent =
        SendMessageTimeoutW(window, kCallMessage, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                            static_cast<UINT>(bound.count()), &answer);
    return sent != 0 && answer == static_cast<DWORD_PTR>(kAnswer);
}

}  // namespace kelo::platform::win32
