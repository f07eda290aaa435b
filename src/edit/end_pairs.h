#pragma once

#include <array>
#include <cstddef>

#include "edit/line_panel.h"

namespace kelo {

// An end pair of the line panel: which end of the first line meets which end
// of the second. Each end is the index of its x field (1 start, 3 end); y
// follows it.
struct EndPair {
    std::size_t firstX;
    std::size_t secondX;
};

// The pairs of Check14 "始始", Check15 "始終", Check16 "終始", Check17 "終終",
// in that order.
inline constexpr std::array<EndPair, 4> kEndPairs = {{{1, 1}, {1, 3}, {3, 1}, {3, 3}}};

// Which of Check14 ... Check17 are checked, in the order of kEndPairs.
[[nodiscard]] inline std::array<bool, 4> CheckedEndPairs(const LinePanelValues& panel) {
    return {panel.check14, panel.check15, panel.check16, panel.check17};
}

}  // namespace kelo
