/*
 * Checks two clipboard trace helpers. EscapedBytes keeps printable ASCII and writes every other
 * byte, including the backslash, as \xHH in upper-case hex. ClipboardTraceOn follows
 * KELO_CLIPBOARD_TRACE and is off when the variable is unset, empty or "0".
 */
#include "platform/clipboard_trace.h"

#include <gtest/gtest.h>

namespace kelo::platform {
namespace {

TEST(EscapedBytes, KeepsPrintableAsciiAndShowsEveryOtherByte) {
    EXPECT_EQ(EscapedBytes("Junc 1 2\r\n"), "Junc 1 2\\x0D\\x0A");
    // The explicit length keeps the embedded NUL in the string.
    EXPECT_EQ(EscapedBytes(std::string("a\0b", 3)), "a\\x00b");
    // Each UTF-8 byte of the character is escaped on its own.
    EXPECT_EQ(EscapedBytes("入"), "\\xE5\\x85\\xA5");
    // The limits of the printable range, and the backslash itself.
    EXPECT_EQ(EscapedBytes("\x1F \x7E\x7F\\"), "\\x1F ~\\x7F\\x5C");
}

TEST(ClipboardTrace, OffUnlessTheVariableIsSetToSomething) {
    // The test changes the process environment directly and leaves the variable unset at the end.
    ASSERT_EQ(unsetenv("KELO_CLIPBOARD_TRACE"), 0);
    EXPECT_FALSE(ClipboardTraceOn());
    ASSERT_EQ(setenv("KELO_CLIPBOARD_TRACE", "0", 1), 0);
    EXPECT_FALSE(ClipboardTraceOn());
    ASSERT_EQ(setenv("KELO_CLIPBOARD_TRACE", "", 1), 0);
    EXPECT_FALSE(ClipboardTraceOn());
    ASSERT_EQ(setenv("KELO_CLIPBOARD_TRACE", "1", 1), 0);
    EXPECT_TRUE(ClipboardTraceOn());
    ASSERT_EQ(unsetenv("KELO_CLIPBOARD_TRACE"), 0);
}

}  // namespace
}  // namespace kelo::platform
