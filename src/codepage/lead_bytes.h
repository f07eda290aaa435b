#pragma once

// Code page 932's two-byte characters, as both backends find them.
namespace kelo::codepage {

// A lead byte of code page 932: the first of a two-byte character.
[[nodiscard]] constexpr bool IsLeadByte(unsigned char b) {
    return (b >= 0x81U && b <= 0x9FU) || (b >= 0xE0U && b <= 0xFCU);
}

}  // namespace kelo::codepage
