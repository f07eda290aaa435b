/*
 * Clamps a size box by its leading number, upper bound first: with bounds 20..300, "500" gives
 * "300" and "5" gives "20".
 */
#include "scale/size_box.h"

#include "record/numbers.h"

namespace kelo {

std::string ClampSizeBox(const std::string& text, SizeBoxBounds bounds) {
    std::string result = text;
    if (LeadingNumber(result) > bounds.high) result = std::to_string(bounds.high);
    if (LeadingNumber(result) < bounds.low) result = std::to_string(bounds.low);
    return result;
}

}  // namespace kelo
