#include "platform/win32/win32_clipboard.h"

#include <windows.h>

#include <cstring>

#include "platform/os/wide_text.h"

namespace kelo::platform::win32 {
namespace {

// Another program (a clipboard viewer, Wine's clipboard manager) may hold the
// clipboard open for a moment: so many tries, so far apart.
constexpr int kOpenTries = 50;
constexpr DWORD kOpenPauseMs = 10;

// The clipboard's owner after a write must be a window; a message-only one of
// Kelo's own, made once on the thread that uses the clipboard (the windows').
HWND OwnerWindow() {
    static const HWND owner = CreateWindowExW(0, L"STATIC", L"kelo clipboard", 0, 0, 0, 0, 0,
                                              HWND_MESSAGE, nullptr, nullptr, nullptr);
    return owner;
}

// Opens the clipboard for the scope of one read or write.
class OpenedClipboard {
  public:
    OpenedClipboard() {
        for (int i = 0; i < kOpenTries && !open_; ++i) {
            if (i > 0) Sleep(kOpenPauseMs);
            open_ = OpenClipboard(OwnerWindow()) != 0;
        }
    }
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    [[nodiscard]] bool Open() const { return open_; }

  private:
    bool open_ = false;
};

}  // namespace

bool ClipboardHoldsText() {
    return IsClipboardFormatAvailable(CF_UNICODETEXT) != 0 ||
           IsClipboardFormatAvailable(CF_TEXT) != 0;
}

std::optional<std::string> ReadClipboardText() {
    const OpenedClipboard clipboard;
    if (!clipboard.Open()) return std::nullopt;
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (data == nullptr) return std::string();
    const auto* wide = static_cast<const wchar_t*>(GlobalLock(data));
    if (wide == nullptr) return std::string();
    // Up to the first zero character, never past the block (a program may
    // leave zeros after its text, or none at all).
    const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
    std::size_t length = 0;
    while (length < capacity && wide[length] != L'\0') ++length;
    std::string text = system::Utf8FromWide(std::wstring_view(wide, length));
    GlobalUnlock(data);
    return text;
}

bool ClearClipboard() {
    const OpenedClipboard clipboard;
    return clipboard.Open() && EmptyClipboard() != 0;
}

bool WriteClipboardText(const std::string& text) {
    const std::wstring wide = system::WideFromUtf8(text);
    if (wide.empty() && !text.empty()) return false;
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (block == nullptr) return false;
    void* target = GlobalLock(block);
    if (target == nullptr) {
        GlobalFree(block);
        return false;
    }
    std::memcpy(target, wide.c_str(), bytes);
    GlobalUnlock(block);
    const OpenedClipboard clipboard;
    if (!clipboard.Open() || EmptyClipboard() == 0 ||
        SetClipboardData(CF_UNICODETEXT, block) == nullptr) {
        GlobalFree(block);  // still ours: the clipboard did not take it
        return false;
    }
    return true;
}

}  // namespace kelo::platform::win32
