/*
 * Builds and compares code page 932 tables. ParseCp932Table reads the Windows data file into
 * decode and encode maps; ExpectedDecode and ExpectedEncode answer from those maps, while
 * ActualDecode and ActualEncode ask the backend, and both sides come back in the same text or
 * result form so they can be compared. DumpCp932Table goes the other way: it asks the backend
 * about every byte sequence and scalar value and writes rows in the format ParseCp932Table reads.
 * HexBytes and CodePointName format the rows and the failure messages.
 */
#include "cp932_table.h"

#include <cstdio>
#include <sstream>
#include <variant>

#include "codepage/codepage.h"
#include "codepage/lead_bytes.h"
#include "record/utf8.h"

namespace kelo::test {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

std::string Utf8Of(char32_t c) {
    std::string text;
    AppendUtf8(text, c);
    return text;
}

// Names each code point of a UTF-8 text, separated by spaces. At a position that does not decode,
// the names so far are returned with "(not UTF-8)" appended, so malformed backend output still
// compares as text.
std::string CodePointsOf(std::string_view text) {
    std::string names;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!names.empty()) names += ' ';
        const DecodedCharacter character = DecodeUtf8(text, pos);
        if (character.length == 0) return names + "(not UTF-8)";
        names += CodePointName(character.code);
        pos += character.length;
    }
    return names;
}

}  // namespace

std::string HexBytes(std::string_view bytes) {
    std::string hex;
    for (const char b : bytes) {
        char digits[4];
        // Four chars hold two hex digits and the terminator; the cast to unsigned char keeps bytes
        // of 0x80 and up from turning into negative ints.
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(b));
        if (!hex.empty()) hex += ' ';
        hex += digits;
    }
    return hex;
}

std::string CodePointName(char32_t c) {
    char name[16];
    // %04X pads to at least four digits: 0x41 gives U+0041, while 0x1F600 gives U+1F600.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

// Empty lines and lines starting with '#' are skipped, and kinds other than "d" and "e" are
// ignored. A later row for the same key overwrites an earlier one.
Cp932Table ParseCp932Table(std::string_view text) {
    Cp932Table table;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kind;
        std::string from;
        std::string to;
        fields >> kind >> from >> to;
        if (kind == "d") {
            // The decode key is the byte sequence read as one hexadecimal number, so "8140"
            // becomes 0x8140 and a single byte stays below 0x100.
            table.decode[static_cast<std::uint32_t>(std::stoul(from, nullptr, 16))] =
                static_cast<char32_t>(std::stoul(to, nullptr, 16));
        } else if (kind == "e") {
            std::string bytes;
            // Two hex digits make each byte; the bound i + 1 < size stops before a trailing odd
            // digit.
            for (std::size_t i = 0; i + 1 < to.size(); i += 2) {
                bytes += static_cast<char>(std::stoul(to.substr(i, 2), nullptr, 16));
            }
            table.encode[static_cast<char32_t>(std::stoul(from, nullptr, 16))] = bytes;
        }
    }
    return table;
}

// Uses only the table. The whole text fails at its first error, and the error reports the offset
// of the failing character's first byte, in the same form as ActualDecode.
std::string ExpectedDecode(const Cp932Table& table, std::string_view bytes) {
    std::string text;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto first = static_cast<unsigned char>(bytes[pos]);
        std::uint32_t key = first;
        std::size_t length = 1;
        // A byte that the table does not read alone starts a pair: the lead
        // bytes come from Windows' table, not from the code under test.
        if (!table.decode.contains(first)) {
            // A would-be lead byte in last place has no partner, so the error is at its own
            // offset.
            if (pos + 1 >= bytes.size()) return "error at " + std::to_string(pos);
            key = (key << 8) | static_cast<unsigned char>(bytes[pos + 1]);
            length = 2;
        }
        const auto found = table.decode.find(key);
        if (found == table.decode.end()) return "error at " + std::to_string(pos);
        AppendUtf8(text, found->second);
        pos += length;
    }
    // Code point names rather than raw UTF-8, so a differing row prints readably.
    return CodePointsOf(text);
}

std::string ActualDecode(std::string_view bytes) {
    const DecodeResult result = Cp932ToUtf8(bytes);
    if (const auto* error = std::get_if<DecodeError>(&result)) {
        return "error at " + std::to_string(error->offset);
    }
    return CodePointsOf(std::get<std::string>(result));
}

EncodeResult ExpectedEncode(const Cp932Table& table, char32_t c) {
    const auto found = table.encode.find(c);
    // Offset 0, because ActualEncode passes the character as the whole input, so a matching
    // backend error also starts at byte 0.
    if (found == table.encode.end()) return EncodeError{0, c};
    return found->second;
}

EncodeResult ActualEncode(char32_t c) {
    return Utf8ToCp932(Utf8Of(c));
}

std::string EncodeResultText(const EncodeResult& result) {
    if (const auto* error = std::get_if<EncodeError>(&result)) {
        return "error " + CodePointName(error->character) + " at " + std::to_string(error->offset);
    }
    return HexBytes(std::get<std::string>(result));
}

// Equal only when both hold the same alternative: for bytes, the same bytes; for errors, the same
// offset and the same character.
bool SameEncodeResult(const EncodeResult& a, const EncodeResult& b) {
    if (a.index() != b.index()) return false;
    if (const auto* bytes = std::get_if<std::string>(&a)) return *bytes == std::get<std::string>(b);
    const auto& x = std::get<EncodeError>(a);
    const auto& y = std::get<EncodeError>(b);
    return x.offset == y.offset && x.character == y.character;
}

std::string DumpCp932Table() {
    std::string out =
        "# Code page 932 as Windows has it: \"d BYTES CODEPOINT\" for every byte\n"
        "# sequence that decodes, \"e CODEPOINT BYTES\" for every character that\n"
        "# encodes (no best fit). Anything not listed is an error.\n";
    char line[48];
    // Writes a row only for a sequence that decodes to exactly one code point. Errors, empty
    // results and several-character results are left out, so they read back as errors.
    const auto decodeRow = [&](std::string_view bytes) {
        const DecodeResult result = Cp932ToUtf8(bytes);
        const auto* text = std::get_if<std::string>(&result);
        if (text == nullptr || text->empty()) return;
        const auto [c, length] = DecodeUtf8(*text, 0);
        if (length != text->size()) return;
        std::string hex = HexBytes(bytes);
        std::erase(hex, ' ');
        std::snprintf(line, sizeof line, "d %s %04X\n", hex.c_str(), static_cast<unsigned>(c));
        out += line;
    };
    for (unsigned first = 0; first < 0x100; ++first) {
        const char one = static_cast<char>(first);
        // Uses the backend's lead-byte set to choose between one-byte and two-byte rows, whereas
        // ExpectedDecode finds pairs from the table itself.
        if (!codepage::IsLeadByte(static_cast<unsigned char>(first))) {
            decodeRow(std::string_view(&one, 1));
            continue;
        }
        for (unsigned second = 0; second < 0x100; ++second) {
            const char two[2] = {one, static_cast<char>(second)};
            decodeRow(std::string_view(two, 2));
        }
    }
    // Only characters that encode get an "e" row; a missing row is what ExpectedEncode turns into
    // an error.
    for (char32_t c = 0; c <= kLastCodePoint; ++c) {
        if (IsSurrogate(c)) continue;
        const EncodeResult result = Utf8ToCp932(Utf8Of(c));
        const auto* bytes = std::get_if<std::string>(&result);
        if (bytes == nullptr) continue;
        std::string hex = HexBytes(*bytes);
        std::erase(hex, ' ');
        std::snprintf(line, sizeof line, "e %04X %s\n", static_cast<unsigned>(c), hex.c_str());
        out += line;
    }
    return out;
}

}  // namespace kelo::test
