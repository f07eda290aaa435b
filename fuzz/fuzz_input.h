#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kelo::fuzz {

// Control values drawn from the head of a fuzz input; the rest is the text.
// Values come from small tables of meaningful and hostile texts, or are short
// slices of the input itself.
class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size) {}

    [[nodiscard]] std::uint8_t Byte() {
        if (bytes_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return b;
    }
    [[nodiscard]] bool Flag() { return (Byte() & 1U) != 0; }

    template <typename T, std::size_t N>
    [[nodiscard]] std::string Pick(const std::array<T, N>& items) {
        return std::string(items[Byte() % N]);
    }

    // A box text: one of the hostile numbers, or up to 8 bytes of the input.
    [[nodiscard]] std::string BoxText() {
        static constexpr std::array<std::string_view, 16> kTexts = {
            "",    "0",   "1",    "-1",    "5",   "+5",          "-5",     "90",
            "360", "361", "0050", "1e999", "nan", "99999999999", "-32768", "4.5"};
        const std::uint8_t b = Byte();
        if (b < 200) return std::string(kTexts[b % kTexts.size()]);
        const std::size_t n = std::min<std::size_t>(b % 9, bytes_.size());
        std::string text(bytes_.substr(0, n));
        bytes_.remove_prefix(n);
        return text;
    }

    // A box text or one of the list's items.
    template <typename T, std::size_t N>
    [[nodiscard]] std::string ChoiceOrBox(const std::array<T, N>& items) {
        return Flag() ? Pick(items) : BoxText();
    }

    [[nodiscard]] std::string_view Rest() const { return bytes_; }

  private:
    std::string_view bytes_;
};

// Lines of a text cut at LF, as the record routines cut them.
[[nodiscard]] inline std::size_t CountLines(std::string_view text) {
    std::size_t lines = 1;
    for (const char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

}  // namespace kelo::fuzz
