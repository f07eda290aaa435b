#pragma once

#include <string_view>

namespace kelo::ui {

// The edit dialog's Enter chains (display and common edit ring, arc ring,
// element count chain), by objectName. Returns the control that Enter in
// `control` moves the focus to, or the empty text when `control` has none.
[[nodiscard]] std::string_view NextInEnterChain(std::string_view control);

}  // namespace kelo::ui
