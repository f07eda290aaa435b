#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

// Code page 932 as Windows has it (MultiByteToWideChar and
// WideCharToMultiByte with code page 932, no best-fit mapping), on every
// platform: byte 0x80 is U+0080, 0xA0 is U+F8F0, 0xFD to 0xFF are U+F8F1 to
// U+F8F3; a character without an exact form in the table is an error.
namespace kelo {

// Result of decoding bytes: the UTF-8 text, or the byte offset of the first
// byte sequence that the code page does not define.
struct DecodeError {
    std::size_t offset = 0;
};
using DecodeResult = std::variant<std::string, DecodeError>;

// Result of encoding a text: the code page 932 bytes, or the first character
// that the code page cannot hold (its byte offset in the UTF-8 text and its
// code point; kNotUtf8 when the text is not UTF-8 there).
struct EncodeError {
    static constexpr char32_t kNotUtf8 = 0xFFFFFFFF;
    std::size_t offset = 0;
    char32_t character = kNotUtf8;
};
using EncodeResult = std::variant<std::string, EncodeError>;

// Code page 932 bytes to UTF-8.
[[nodiscard]] DecodeResult Cp932ToUtf8(std::string_view bytes);

// UTF-8 text to code page 932 bytes.
[[nodiscard]] EncodeResult Utf8ToCp932(std::string_view text);

// "U+00A5 at byte offset 3" (or "bytes that are not UTF-8 at byte offset 3").
[[nodiscard]] std::string DescribeEncodeError(const EncodeError& error);

}  // namespace kelo
