#include "record/normalize.h"

namespace kelo {

std::string NormalizeRecordText(std::string_view text) {
    // Tabs and CRs to blanks, and LF LF pairs to LF blank.
    std::string paired;
    paired.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t' || c == '\r') {
            paired += ' ';
        } else if (c == '\n' && i + 1 < text.size() && text[i + 1] == '\n') {
            paired += "\n ";
            ++i;
        } else {
            paired += c;
        }
    }
    // Blanks directly before an LF go, however many there are.
    std::string cleaned;
    cleaned.reserve(paired.size());
    std::size_t blanks = 0;
    for (const char c : paired) {
        if (c == ' ') {
            ++blanks;
            continue;
        }
        if (c != '\n') cleaned.append(blanks, ' ');
        blanks = 0;
        cleaned += c;
    }
    cleaned.append(blanks, ' ');
    return cleaned;
}

}  // namespace kelo
