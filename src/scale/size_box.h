#pragma once

#include <string>

namespace kelo {

// Bounds of the main window's size boxes: Text1 and Text2 (text sizes) and
// Text3 (pin length).
struct SizeBoxBounds {
    int low;
    int high;
};
inline constexpr SizeBoxBounds kTextSizeBounds{20, 300};
inline constexpr SizeBoxBounds kPinLengthBounds{10, 600};

// The text a size box holds after it loses the focus: its leading number
// above the upper bound gives the upper bound, then below the lower bound the
// lower bound (an empty box reads as 0); otherwise the text is kept as it is.
[[nodiscard]] std::string ClampSizeBox(const std::string& text, SizeBoxBounds bounds);

}  // namespace kelo
