/*
 * Three stateless helpers over string views: trimming code-32 blanks, cutting a text at each LF,
 * and joining lines with a separator.
 */
#include "record/text.h"

namespace kelo {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(kBlank);
    // An empty or all-blank text has no non-blank byte and yields the empty view; past this, last
    // is never below first.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlank);
    return text.substr(first, last - first + 1);
}

std::vector<std::string> SplitAtLineFeeds(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        // The rest after the last LF is kept even when empty: "a\n" gives "a" and "".
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            return lines;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string JoinLines(const std::vector<std::string>& lines, std::string_view separator) {
    std::size_t size = 0;
    // One separator per line is counted, one more than is joined, so no append reallocates.
    for (const auto& line : lines) size += line.size() + separator.size();
    std::string joined;
    joined.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 0) joined.append(separator);
        joined.append(lines[i]);
    }
    return joined;
}

}  // namespace kelo
