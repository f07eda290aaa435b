#include "record/normalize.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "record/text.h"

namespace kelo {
namespace {

// The words below are read lowest address first.
static_assert(std::endian::native == std::endian::little);
}  // namespace

std::string NormalizeRecordText(std::string_view text) {
    // Only tabs, CRs and LFs start work: everything between them is copied as
    // it stands, eight bytes at a time. Tabs and CRs become blanks; at an LF
    // the blanks written directly before it are taken back, and a second LF
    // right after it becomes a blank. Neither step makes the text longer, so
    // the result is written into room of the input's size, never ahead of
    // the input: a word copied whole always fits.
    std::string cleaned(text.size(), ' ');
    char* const begin = cleaned.data();
    char* out = begin;
    const char* p = text.data();
    const char* const end = p + text.size();
    const auto special = [&] {
        const char c = *p++;
        if (c != '\n') {
            *out++ = ' ';
            return;
        }
        while (out != begin && out[-1] == ' ') --out;
        *out++ = '\n';
        if (p != end && *p == '\n') {
            *out++ = ' ';
            ++p;
        }
    };
    while (end - p >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        std::memcpy(out, &word, sizeof word);
        const std::uint64_t marks =
            ByteMarks(word, '\t') | ByteMarks(word, '\r') | ByteMarks(word, '\n');
        if (marks == 0) {
            p += 8;
            out += 8;
            continue;
        }
        const auto before = static_cast<std::size_t>(std::countr_zero(marks) / 8);
        p += before;
        out += before;
        special();
    }
    while (p != end) {
        if (*p == '\t' || *p == '\r' || *p == '\n') {
            special();
        } else {
            *out++ = *p++;
        }
    }
    cleaned.resize(static_cast<std::size_t>(out - begin));
    return cleaned;
}

}  // namespace kelo
