#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// UTF-8, the texts' encoding: counting, checking, decoding and encoding
// characters. Every reader of characters takes these steps from here.
namespace kelo {

// A byte that continues a sequence (10xxxxxx) rather than starting one.
[[nodiscard]] constexpr bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Number of Unicode code points of a UTF-8 text (bytes that do not continue a
// sequence). Widths and positions of the record format count characters.
[[nodiscard]] constexpr std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

// Byte length of the UTF-8 character that starts at `pos` (1 for ASCII and for
// stray bytes); 0 at the end of the text.
[[nodiscard]] constexpr std::size_t CharacterLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    std::size_t length = 1;
    while (pos + length < text.size() && IsContinuationByte(text[pos + length])) ++length;
    return length;
}

// One character read from a text: its code point and its byte length.
struct DecodedCharacter {
    char32_t code = 0;
    std::size_t length = 0;  // 0: no well-formed sequence starts here
};

// The character of the well-formed UTF-8 sequence at `pos`; length 0 when
// the bytes there are not one (a stray or missing continuation byte, an
// overlong form, a surrogate, a value above U+10FFFF, the text's end).
[[nodiscard]] DecodedCharacter DecodeUtf8(std::string_view text, std::size_t pos);

// Byte offset of the first byte that does not belong to a well-formed UTF-8
// sequence, or nothing when the whole text is valid UTF-8.
[[nodiscard]] std::optional<std::size_t> FindInvalidUtf8(std::string_view text);

// Appends a code point (a Unicode scalar value) as UTF-8.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace kelo
