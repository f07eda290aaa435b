// A stand-in for the editor's windows: one top-level window for each
// argument, titled with it ("min:" first: minimised), until it is ended.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

// The desktop tests look these windows up by this class name with FindWindowW.
constexpr wchar_t kClassName[] = L"KeloStandIn";
constexpr std::wstring_view kMinimised = L"min:";

LRESULT CALLBACK StandInProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    // Destroying any one window posts WM_QUIT, so the message loop below ends and the whole
    // process exits.
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, w, l);
}

}  // namespace

int main() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = StandInProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    if (RegisterClassW(&windowClass) == 0) return 1;
    int count = 0;
    // Element 0 is the program itself, so titles start at index 1.
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i) {
        std::wstring title = args[i];
        const bool minimised = title.starts_with(kMinimised);
        // "min:Vindor " becomes the title "Vindor ", shown minimised.
        if (minimised) title.erase(0, kMinimised.size());
        // Each window is offset by 40 pixels per argument: the second title sits at (80, 80).
        HWND window =
            CreateWindowExW(0, kClassName, title.c_str(), WS_OVERLAPPEDWINDOW, 40 * i, 40 * i, 320,
                            160, nullptr, nullptr, windowClass.hInstance, nullptr);
        if (window == nullptr) return 1;
        // Neither show call activates, so the foreground is left as it was.
        ShowWindow(window, minimised ? SW_SHOWMINNOACTIVE : SW_SHOWNOACTIVATE);
    }
    LocalFree(args);
    MSG message;
    // GetMessageW returns 0 on WM_QUIT and -1 on error; either ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
