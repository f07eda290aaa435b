// The clipboard's text through the Win32 calls, compared with what Windows
// itself holds: every CR and LF passes as it is, both ways.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <optional>
#include <string>

#include "platform/os/wide_text.h"
#include "platform/win32/win32_clipboard.h"

namespace kelo::platform::win32 {
namespace {

// What another program finds in `format`: the block up to its first zero.
std::string RawBytes(UINT format) {
    if (!OpenClipboard(nullptr)) return "<not opened>";
    std::string bytes = "<none>";
    if (const HANDLE data = GetClipboardData(format)) {
        bytes = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return bytes;
}

// What another program finds: the CF_UNICODETEXT block up to its first zero.
std::wstring RawUnicodeText() {
    if (!OpenClipboard(nullptr)) return L"<not opened>";
    std::wstring text = L"<none>";
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// Puts `bytes` on the clipboard in `format` as another program does.
void PutRaw(UINT format, const void* bytes, std::size_t size) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    EXPECT_NE(SetClipboardData(format, block), nullptr);
    CloseClipboard();
}

TEST(Win32Clipboard, WritesLineEndsAsTheyAre) {
    const std::string texts[] = {
        "Line 1 2 3 4 8 0 0 0\nText \"入力\" 5 6 40 0\n",  // the edit's LF alone
        "Part 1 2\r\nPartEnd\r\n",                         // the conversion's CR LF
        "a\rb\r\r\nc",                                     // lone CRs
        "",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_EQ(WriteClipboardText(text), ClipboardStatus::Done);
        EXPECT_EQ(RawUnicodeText(), system::WideFromUtf8(text));
        EXPECT_TRUE(ClipboardHoldsText());
        EXPECT_EQ(ReadClipboardText(), text);
    }
}

TEST(Win32Clipboard, ReadsWhatAnotherProgramPutThere) {
    // CR LF kept; the text ends at the first zero, with slack zeros after it.
    const wchar_t unicode[] = L"Junc 1 2\r\nText \"日本語\" 3 4 40 0\r\n\0\0\0\0";
    PutRaw(CF_UNICODETEXT, unicode, sizeof unicode);
    EXPECT_EQ(ReadClipboardText(), "Junc 1 2\r\nText \"日本語\" 3 4 40 0\r\n");
    // Only CF_TEXT: Windows gives the text for CF_UNICODETEXT as well.
    const char ansi[] = "Junc 5 6\r\nJunc 7 8\n";
    PutRaw(CF_TEXT, ansi, sizeof ansi);
    EXPECT_TRUE(ClipboardHoldsText());
    EXPECT_EQ(ReadClipboardText(), ansi);
}

TEST(Win32Clipboard, ClearLeavesNoTextAndABadTextChangesNothing) {
    ASSERT_EQ(WriteClipboardText("Junc 1 2\n"), ClipboardStatus::Done);
    ASSERT_EQ(ClearClipboard(), ClipboardStatus::Done);
    EXPECT_FALSE(ClipboardHoldsText());
    EXPECT_EQ(ReadClipboardText(), "");

    ASSERT_EQ(WriteClipboardText("kept\n"), ClipboardStatus::Done);
    EXPECT_EQ(WriteClipboardText(std::string("\xff\xfe not UTF-8", 13)), ClipboardStatus::Refused);
    EXPECT_EQ(ReadClipboardText(), "kept\n");
}

// A program writing in Japanese for programs reading CF_TEXT: code page
// 932 whatever the system's own code page (the test runs under an English
// locale, whose code page would turn every Japanese character into "?").
TEST(Win32Clipboard, CfTextReadersGetCodePage932) {
    ASSERT_NE(GetACP(), 932U) << "the test needs a system code page other than 932";
    const struct {
        std::string text;
        std::string codePage932;
    } cases[] = {
        {"Text \"日本語\" 1 2 40 0\n", "Text \"\x93\xfa\x96\x7b\x8c\xea\" 1 2 40 0\n"},
        {"Ref \"表ｱ\" 3 4 30 0\r\n", "Ref \"\x95\x5c\xb1\" 3 4 30 0\r\n"},  // a 0x5C trail byte
        {"Junc 1 2\n", "Junc 1 2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(WriteClipboardText(c.text), ClipboardStatus::Done);
        EXPECT_EQ(RawBytes(CF_TEXT), c.codePage932);
        const std::string locale = RawBytes(CF_LOCALE);
        ASSERT_GE(locale.size(), 2U);
        EXPECT_EQ(static_cast<unsigned char>(locale[0]) | static_cast<unsigned char>(locale[1])
                                                              << 8,
                  0x0411);
    }
}

// Another program that holds the clipboard open (clipboard_holder.exe),
// after it put its text there, until it is told to let go.
class ClipboardHolder {
  public:
    explicit ClipboardHolder(const std::string& text) {
        const std::string tag = std::to_string(GetCurrentProcessId());
        const std::string heldName = "kelo-clipboard-held-" + tag;
        const std::string releaseName = "kelo-clipboard-release-" + tag;
        held_ = CreateEventA(nullptr, TRUE, FALSE, heldName.c_str());
        release_ = CreateEventA(nullptr, TRUE, FALSE, releaseName.c_str());
        std::string line = std::string("\"") + KELO_CLIPBOARD_HOLDER_PATH + "\" \"" + text + "\" " +
                           heldName + " " + releaseName;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        // Under Wine on a loaded machine a start may fail before the program
        // runs at all: tried again.
        for (int attempt = 0; attempt < 3 && !started_; ++attempt) {
            if (attempt > 0) Sleep(200);
            started_ = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                      nullptr, &startup, &process_) != FALSE;
        }
    }
    ~ClipboardHolder() {
        if (started_) {
            Release();
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
        CloseHandle(held_);
        CloseHandle(release_);
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

    // True once the holder has the clipboard open with its text on it.
    [[nodiscard]] bool Holding() const {
        if (!started_) return false;
        const HANDLE either[] = {held_, process_.hProcess};
        return WaitForMultipleObjects(2, either, FALSE, 30000) == WAIT_OBJECT_0;
    }
    // Tells the holder to let go; returns at once.
    void LetGo() { SetEvent(release_); }
    // Lets go and waits until the holder has ended.
    void Release() {
        LetGo();
        WaitForSingleObject(process_.hProcess, 30000);
    }

  private:
    HANDLE held_ = nullptr;
    HANDLE release_ = nullptr;
    bool started_ = false;
    PROCESS_INFORMATION process_{};
};

TEST(Win32Clipboard, AClipboardHeldByAnotherProgramFailsEveryAccessAndKeepsItsText) {
    ASSERT_EQ(WriteClipboardText("Kelo's old text\n"), ClipboardStatus::Done);
    ClipboardHolder holder("the other program's text");
    ASSERT_TRUE(holder.Holding());

    EXPECT_EQ(WriteClipboardText("Junc 1 2\n"), ClipboardStatus::Busy);
    EXPECT_EQ(ReadClipboardText(), std::nullopt);
    EXPECT_EQ(ClearClipboard(), ClipboardStatus::Busy);

    holder.Release();
    EXPECT_EQ(ReadClipboardText(), "the other program's text");
}

TEST(Win32Clipboard, AWriteWaitsForAProgramThatLetsGoSoon) {
    ClipboardHolder holder("the other program's text");
    ASSERT_TRUE(holder.Holding());
    // The holder closes the clipboard a moment after it is told: the first
    // tries fail, a later one within the bound succeeds.
    holder.LetGo();
    EXPECT_EQ(WriteClipboardText("Junc 1 2\n"), ClipboardStatus::Done);
    EXPECT_EQ(ReadClipboardText(), "Junc 1 2\n");
}

}  // namespace
}  // namespace kelo::platform::win32
