#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelo::platform {

// The window to activate among top-level windows by their titles: the first
// whose title equals `wanted`, else the first whose title begins with it.
// Nothing when no title matches (or `wanted` is empty).
[[nodiscard]] std::optional<std::size_t> PickWindowTitle(const std::vector<std::string>& titles,
                                                         std::string_view wanted);

}  // namespace kelo::platform
