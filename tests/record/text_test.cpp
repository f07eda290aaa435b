#include "record/text.h"
#include "record/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace kelo {
namespace {

// Well-formed sequences pass; the first byte of anything else is named:
// stray continuation bytes, lead bytes without their continuations,
// overlong forms, surrogates and code points above U+10FFFF.
TEST(FindInvalidUtf8, NamesTheFirstByteOfABadSequence) {
    const struct {
        std::string text;
        std::optional<std::size_t> bad;
    } cases[] = {
        {"", std::nullopt},
        {"Line 0 0 1 1 8 1 0 0\n", std::nullopt},
        {"abcdefg\xC3\xA9", std::nullopt},
        {"\xC2\x80\xDF\xBF", std::nullopt},
        {"\xE0\xA0\x80\xED\x9F\xBF\xEF\xBF\xBF", std::nullopt},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", std::nullopt},
        {"\x80", 0},
        {"a\xC3", 1},
        {"a\xC3\xC3\xA9", 1},
        {"\xC1\xBF", 0},
        {"\xE0\x9F\xBF", 0},
        {"\xED\xA0\x80", 0},
        {"\xE3\x81\xC2", 0},  // a lead byte where a continuation belongs
        {"\xE3\x81\x41", 0},
        {"\xF0\x8F\xBF\xBF", 0},
        {"\xF4\x90\x80\x80", 0},
        {"\xF5\x80\x80\x80", 0},
        {"\xF0\x90\x80\xC0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(FindInvalidUtf8(c.text), c.bad);
    }
    // A sequence cut by the end of the view is bad, whatever follows it.
    EXPECT_EQ(FindInvalidUtf8(std::string_view("a\xC3\xA9", 2)), 1U);
    // A bad byte is found at every place of an eight-byte run of ASCII.
    for (std::size_t place = 0; place < 17; ++place) {
        std::string text(17, 'a');
        text[place] = '\xFF';
        SCOPED_TRACE(place);
        EXPECT_EQ(FindInvalidUtf8(text), place);
    }
}

}  // namespace
}  // namespace kelo
