/*
 * Chooses a window index by title in a single pass.
 */
#include "platform/title_match.h"

namespace kelo::platform {

std::optional<std::size_t> PickWindowTitle(const std::vector<std::string>& titles,
                                           std::string_view wanted) {
    if (wanted.empty()) return std::nullopt;
    std::optional<std::size_t> prefixMatch;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (titles[i] == wanted) return i;
        // The first prefix match is kept while the scan goes on, since a later exact match wins:
        // "Ed" among {"Editor", "Ed"} picks 1.
        if (!prefixMatch && titles[i].starts_with(wanted)) prefixMatch = i;
    }
    return prefixMatch;
}

}  // namespace kelo::platform
