/*
 * Works with UTF-8 at the byte level. DecodeUtf8 checks and reads one sequence, FindInvalidUtf8
 * walks a whole text with it and skips pure ASCII eight bytes at a time, and AppendUtf8 writes the
 * encoding back.
 */
#include "record/utf8.h"

#include <cstdint>
#include <cstring>

namespace kelo {

DecodedCharacter DecodeUtf8(std::string_view text, std::size_t pos) {
    // The caller must pass pos below text.size(), because the lead byte is read without a check.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80U) return {lead, 1};
    // The lead byte's high bits fix the length and leave its payload bits. least is the smallest
    // code that length may carry.
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2, code = lead & 0x1FU, least = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3, code = lead & 0x0FU, least = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4, code = lead & 0x07U, least = 0x10000;
    } else {
        // Continuation bytes 80 to BF and the leads F8 to FF start no sequence.
        return {};
    }
    // A sequence cut short by the text's end fails before any continuation byte is read.
    if (pos + length > text.size()) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuationByte(text[pos + i])) return {};
        code = (code << 6) | (byte(pos + i) & 0x3FU);
    }
    // Overlong check: C0 80 decodes to 0, which is below least 0x80, so it gives length 0.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

std::optional<std::size_t> FindInvalidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of ASCII, eight bytes at a time.
        while (i + 8 <= text.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, sizeof word);
            // A byte with its high bit set ends the fast path. Decoding then resumes byte by byte
            // at this word's first byte.
            if ((word & 0x8080808080808080ULL) != 0) break;
            i += 8;
        }
        if (i >= text.size()) break;
        const std::size_t length = DecodeUtf8(text, i).length;
        // The offset is the sequence's first byte, not the byte inside it that broke it.
        if (length == 0) return i;
        i += length;
    }
    return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t code) {
    // The shortest form that holds the code is chosen: 0xE9 takes two bytes, C3 A9.
    if (code < 0x80U) {
        out += static_cast<char>(code);
    } else if (code < 0x800U) {
        out += static_cast<char>(0xC0U | (code >> 6));
        out += static_cast<char>(0x80U | (code & 0x3FU));
    } else if (code < 0x10000U) {
        out += static_cast<char>(0xE0U | (code >> 12));
        out += static_cast<char>(0x80U | ((code >> 6) & 0x3FU));
        out += static_cast<char>(0x80U | (code & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (code >> 18));
        out += static_cast<char>(0x80U | ((code >> 12) & 0x3FU));
        out += static_cast<char>(0x80U | ((code >> 6) & 0x3FU));
        out += static_cast<char>(0x80U | (code & 0x3FU));
    }
}

}  // namespace kelo
