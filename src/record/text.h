#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// A blank is code 32 only; tabs, CR and LF are ordinary characters here.
inline constexpr char kBlank = ' ';

// The high bit of each byte of `word` that equals `byte`: exact for the lowest
// such byte, while bytes above it may be marked wrongly. Words are read from
// memory lowest address first (little-endian), so the lowest marked byte,
// std::countr_zero(marks) / 8, is the first match.
[[nodiscard]] constexpr std::uint64_t ByteMarks(std::uint64_t word, unsigned char byte) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    const std::uint64_t diff = word ^ (kOnes * byte);
    return (diff - kOnes) & ~diff & (kOnes * 0x80U);
}

// The high bit of each byte of `word` that is not an ASCII digit (exact for
// every byte).
[[nodiscard]] constexpr std::uint64_t NonDigitMarks(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    const std::uint64_t x = word ^ (kOnes * '0');  // digits become 0 to 9
    return (((x & (kOnes * 0x7FU)) + kOnes * 0x76U) | x) & (kOnes * 0x80U);
}

// The text without its leading and trailing blanks.
[[nodiscard]] std::string_view TrimBlanks(std::string_view text);

// The text cut at every LF (the LF dropped). A text that ends with LF yields a
// last element that is empty; the empty text yields one empty element.
[[nodiscard]] std::vector<std::string> SplitAtLineFeeds(std::string_view text);

// The lines joined with `separator` between neighbours, built in one buffer.
[[nodiscard]] std::string JoinLines(const std::vector<std::string>& lines,
                                    std::string_view separator);

}  // namespace kelo
