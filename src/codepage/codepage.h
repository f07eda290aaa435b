#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace kelo {

// Result of decoding bytes: the UTF-8 text, or the byte offset of the first
// byte sequence that the code page does not define.
struct DecodeError {
    std::size_t offset = 0;
};
using DecodeResult = std::variant<std::string, DecodeError>;

// Code page 932 (Japanese, Windows) bytes to UTF-8.
[[nodiscard]] DecodeResult Cp932ToUtf8(std::string_view bytes);

// UTF-8 text to code page 932 bytes; a character that the code page cannot
// hold is written as "?".
[[nodiscard]] std::string Utf8ToCp932(std::string_view text);

}  // namespace kelo
