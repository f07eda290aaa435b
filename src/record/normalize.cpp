#include "record/normalize.h"

#include <array>

namespace kelo {
namespace {

// The first step's character for each byte: tabs and CRs become blanks.
constexpr auto kFirstStep = [] {
    std::array<char, 256> mapped{};
    for (std::size_t c = 0; c < mapped.size(); ++c) {
        mapped[c] = static_cast<char>(static_cast<unsigned char>(c));
    }
    mapped['\t'] = ' ';
    mapped['\r'] = ' ';
    return mapped;
}();

}  // namespace

std::string NormalizeRecordText(std::string_view text) {
    // One pass over the text. Each character of the first step's result goes
    // straight to the second step, which holds back a run of blanks until it
    // knows whether an LF follows it. Neither step makes the text longer, so
    // the result is written into room of the input's size, filled with blanks
    // beforehand: held blanks that stay are then skipped over, not written.
    std::string cleaned(text.size(), ' ');
    char* out = cleaned.data();
    std::size_t blanks = 0;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = kFirstStep[static_cast<unsigned char>(text[i])];
        if (c == '\n') {
            blanks = 0;
            *out++ = '\n';
            // A pair LF LF becomes LF and a blank.
            if (i + 1 < size && text[i + 1] == '\n') {
                ++i;
                blanks = 1;
            }
            continue;
        }
        // Without branches: a blank is held (written in place, not counted
        // yet); any other character first lets the held blanks stand.
        const bool blank = c == ' ';
        out += blank ? 0 : blanks;
        blanks = blank ? blanks + 1 : 0;
        *out = c;
        out += blank ? 0 : 1;
    }
    out += blanks;
    cleaned.resize(static_cast<std::size_t>(out - cleaned.data()));
    return cleaned;
}

}  // namespace kelo
