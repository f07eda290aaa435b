#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 steps shared by the code page 932 backends.
namespace kelo::codepage {

// The code point of the well-formed UTF-8 character at `pos`; `length` gets
// its byte length.
[[nodiscard]] inline char32_t CodePointAt(std::string_view text, std::size_t pos,
                                          std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char first = byte(0);
    if (first < 0x80U) {
        length = 1;
        return first;
    }
    if (first < 0xE0U) {
        length = 2;
        return (char32_t{first & 0x1FU} << 6) | (byte(1) & 0x3FU);
    }
    if (first < 0xF0U) {
        length = 3;
        return (char32_t{first & 0x0FU} << 12) | (char32_t{byte(1) & 0x3FU} << 6) |
               (byte(2) & 0x3FU);
    }
    length = 4;
    return (char32_t{first & 0x07U} << 18) | (char32_t{byte(1) & 0x3FU} << 12) |
           (char32_t{byte(2) & 0x3FU} << 6) | (byte(3) & 0x3FU);
}

// Appends a code point (a Unicode scalar value) as UTF-8.
inline void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80U) {
        out += static_cast<char>(c);
    } else if (c < 0x800U) {
        out += static_cast<char>(0xC0U | (c >> 6));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    } else if (c < 0x10000U) {
        out += static_cast<char>(0xE0U | (c >> 12));
        out += static_cast<char>(0x80U | ((c >> 6) & 0x3FU));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (c >> 18));
        out += static_cast<char>(0x80U | ((c >> 12) & 0x3FU));
        out += static_cast<char>(0x80U | ((c >> 6) & 0x3FU));
        out += static_cast<char>(0x80U | (c & 0x3FU));
    }
}

// A lead byte of code page 932: the first of a two-byte character.
[[nodiscard]] constexpr bool IsLeadByte(unsigned char b) {
    return (b >= 0x81U && b <= 0x9FU) || (b >= 0xE0U && b <= 0xFCU);
}

}  // namespace kelo::codepage
