// The second start's call on Windows: the running Kelo's message-only window
// hears it and answers; with no such window the call fails at once.
#include "platform/win32/win32_second_start.h"

#include <gtest/gtest.h>

#include <chrono>

namespace kelo::platform::win32 {
namespace {

using std::chrono::milliseconds;

TEST(Win32SecondStart, TheRunningKelosWindowHearsTheCallAndAnswers) {
    EXPECT_FALSE(CallSecondStartWindow(milliseconds(500)));
    int calls = 0;
    {
        const SecondStartWindow window([&calls] { ++calls; });
        ASSERT_TRUE(window.Listening());
        EXPECT_TRUE(CallSecondStartWindow(milliseconds(2000)));
        EXPECT_TRUE(CallSecondStartWindow(milliseconds(2000)));
        EXPECT_EQ(calls, 2);
    }
    // Gone with the running Kelo.
    EXPECT_FALSE(CallSecondStartWindow(milliseconds(500)));
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace kelo::platform::win32
