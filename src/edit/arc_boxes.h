#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "record/numbers.h"

// The rules of the arc edit's angle and radius boxes, for the dialog's
// validators and kelo-cli's options alike. Each takes the box's leading
// number.
namespace kelo {

inline constexpr double kMaxArcAngle = 360;
inline constexpr double kMaxArcRadius = 5000;
// Below this radius a box is cleared when the user leaves it.
inline constexpr double kMinArcRadius = 10;

// An angle box holds 0 to 360 degrees.
[[nodiscard]] constexpr bool IsArcAngle(double value) {
    return value >= 0 && value <= kMaxArcAngle;
}

// A radius box refuses more than 5000.
[[nodiscard]] constexpr bool IsArcRadiusAllowed(double value) {
    return value <= kMaxArcRadius;
}

// A radius box's text once the user leaves it: its number, or empty below 10.
[[nodiscard]] inline std::string ArcRadiusOnLeave(double value) {
    if (!(value >= kMinArcRadius) || !std::isfinite(value)) return {};
    return NumberText(value);
}

}  // namespace kelo
