// The clipboard's text through the Win32 calls, compared with what Windows
// itself holds: every CR and LF passes as it is, both ways.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "platform/os/wide_text.h"
#include "platform/win32/win32_clipboard.h"

namespace kelo::platform::win32 {
namespace {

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
        ASSERT_TRUE(WriteClipboardText(text));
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
    ASSERT_TRUE(WriteClipboardText("Junc 1 2\n"));
    ASSERT_TRUE(ClearClipboard());
    EXPECT_FALSE(ClipboardHoldsText());
    EXPECT_EQ(ReadClipboardText(), "");

    ASSERT_TRUE(WriteClipboardText("kept\n"));
    EXPECT_FALSE(WriteClipboardText(std::string("\xff\xfe not UTF-8", 13)));
    EXPECT_EQ(ReadClipboardText(), "kept\n");
}

}  // namespace
}  // namespace kelo::platform::win32
