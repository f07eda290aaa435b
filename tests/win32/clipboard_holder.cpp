// Another program that holds the clipboard open, for the clipboard tests:
//
//   clipboard_holder TEXT HELD RELEASE
//
// puts TEXT (ASCII) on the clipboard and keeps the clipboard open; sets the
// named event HELD once it does, and closes the clipboard a moment after the
// named event RELEASE is set (at most a minute later).
#include <windows.h>

#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const HANDLE held = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
    const HANDLE release = OpenEventA(SYNCHRONIZE, FALSE, argv[3]);
    if (held == nullptr || release == nullptr) return 3;
    const std::string ascii = argv[1];
    const std::wstring text(ascii.begin(), ascii.end());
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (block == nullptr) return 4;
    std::memcpy(GlobalLock(block), text.c_str(), bytes);
    GlobalUnlock(block);
    if (OpenClipboard(nullptr) == 0) return 5;
    EmptyClipboard();
    if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) return 6;
    SetEvent(held);
    WaitForSingleObject(release, 60000);
    // A moment more: a writer that tried once and gave up fails now.
    Sleep(50);
    CloseClipboard();
    return 0;
}
