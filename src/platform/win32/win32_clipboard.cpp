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

// Japanese (Japan): the locale, and so code page 932, of the text written.
constexpr LCID kJapaneseLocale = 0x0411;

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

// A moveable global block holding a copy of some bytes, freed unless the
// clipboard took it.
class GlobalBlock {
  public:
    GlobalBlock(const void* bytes, std::size_t size) : block_(GlobalAlloc(GMEM_MOVEABLE, size)) {
        if (block_ == nullptr) return;
        void* target = GlobalLock(block_);
        if (target == nullptr) {
            GlobalFree(block_);
            block_ = nullptr;
            return;
        }
        std::memcpy(target, bytes, size);
        GlobalUnlock(block_);
    }
    ~GlobalBlock() {
        if (block_ != nullptr) GlobalFree(block_);
    }
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;

    [[nodiscard]] bool Made() const { return block_ != nullptr; }
    // Puts the block on the open clipboard in `format`; true when taken.
    bool HandTo(UINT format) {
        if (SetClipboardData(format, block_) == nullptr) return false;
        block_ = nullptr;
        return true;
    }

  private:
    HGLOBAL block_;
};

}  // namespace

bool ClipboardHoldsText() {
    return IsClipboardFormatAvailable(CF_UNICODETEXT) != 0 ||
           IsClipboardFormatAvailable(CF_TEXT) != 0;
}

std::optional<std::string> ReadClipboardText() {
    // Copied out as it is; the clipboard is closed before the text is
    // converted, so that another program never waits on Kelo's work.
    std::wstring wide;
    {
        const OpenedClipboard clipboard;
        if (!clipboard.Open()) return std::nullopt;
        const HANDLE data = GetClipboardData(CF_UNICODETEXT);
        if (data == nullptr) return std::string();
        const auto* unicode = static_cast<const wchar_t*>(GlobalLock(data));
        if (unicode == nullptr) return std::string();
        // Up to the first zero character, never past the block (a program
        // may leave zeros after its text, or none at all).
        const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
        std::size_t length = 0;
        while (length < capacity && unicode[length] != L'\0') ++length;
        wide.assign(unicode, length);
        GlobalUnlock(data);
    }
    return system::Utf8FromWide(wide);
}

ClipboardStatus ClearClipboard() {
    const OpenedClipboard clipboard;
    if (!clipboard.Open()) return ClipboardStatus::Busy;
    return EmptyClipboard() != 0 ? ClipboardStatus::Done : ClipboardStatus::Refused;
}

ClipboardStatus WriteClipboardText(const std::string& text) {
    const std::wstring wide = system::WideFromUtf8(text);
    if (wide.empty() && !text.empty()) return ClipboardStatus::Refused;
    // Both blocks are made before the clipboard is opened; the clipboard
    // owns each once it has taken it.
    GlobalBlock unicode(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    const LCID japanese = kJapaneseLocale;
    GlobalBlock locale(&japanese, sizeof japanese);
    if (!unicode.Made() || !locale.Made()) return ClipboardStatus::Refused;
    const OpenedClipboard clipboard;
    if (!clipboard.Open()) return ClipboardStatus::Busy;
    if (EmptyClipboard() == 0 || !unicode.HandTo(CF_UNICODETEXT)) {
        return ClipboardStatus::Refused;
    }
    // Without the locale the text is still there; CF_TEXT readers then get
    // the system's code page.
    static_cast<void>(locale.HandTo(CF_LOCALE));
    return ClipboardStatus::Done;
}

}  // namespace kelo::platform::win32
