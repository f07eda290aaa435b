#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "codepage/codepage.h"

// Code page 932 as a table of rows, to compare a backend with Windows' own.
namespace kelo::test {

// Text lines of the table: "d 8140 3000" (a byte sequence in hexadecimal that
// decodes to a code point) and "e 3000 8140" (a code point that encodes to
// bytes); a sequence or code point that is not listed is an error.
struct Cp932Table {
    std::unordered_map<std::uint32_t, char32_t> decode;  // bytes as 0xXX or 0xXXXX
    std::unordered_map<char32_t, std::string> encode;
};

[[nodiscard]] Cp932Table ParseCp932Table(std::string_view text);

// The table that this build's code page 932 backend gives: every byte, every
// lead byte with every second byte, every Unicode scalar value.
[[nodiscard]] std::string DumpCp932Table();

// What the table says decoding a byte sequence gives, and what the backend
// gives: its code points, or the error and its byte offset, as text.
[[nodiscard]] std::string ExpectedDecode(const Cp932Table& table, std::string_view bytes);
[[nodiscard]] std::string ActualDecode(std::string_view bytes);

// What the table says encoding one character gives, and what the backend
// gives; compared as results (over a million rows), shown as text.
[[nodiscard]] EncodeResult ExpectedEncode(const Cp932Table& table, char32_t c);
[[nodiscard]] EncodeResult ActualEncode(char32_t c);
[[nodiscard]] bool SameEncodeResult(const EncodeResult& a, const EncodeResult& b);
[[nodiscard]] std::string EncodeResultText(const EncodeResult& result);

// "81 40"; "U+3000".
[[nodiscard]] std::string HexBytes(std::string_view bytes);
[[nodiscard]] std::string CodePointName(char32_t c);

}  // namespace kelo::test
