/*
 * Maps stroke and dash kinds to the pixel widths and dash arrays that the painters share; each
 * dash array alternates dash and gap lengths, starting with a dash.
 */
#include "render/style.h"

namespace kelo::render {
namespace {

constexpr double kDotted[] = {2, 3};
constexpr double kDashed[] = {8, 4};
constexpr double kDashDot[] = {8, 3, 2, 3};
constexpr double kDashDotDot[] = {8, 3, 2, 3, 2, 3};

}  // namespace

double StrokeWidthPixels(Stroke stroke) {
    switch (stroke) {
        case Stroke::Wire:
            return 2;
        case Stroke::Bus:
            return 4;
        case Stroke::Line:
        case Stroke::Pin:
            break;
    }
    // Line, Pin and any value outside the enum fall through to 1 pixel.
    return 1;
}

std::span<const double> DashPatternPixels(Dash dash) {
    switch (dash) {
        case Dash::Dotted:
            return kDotted;
        case Dash::Dashed:
            return kDashed;
        case Dash::DashDot:
            return kDashDot;
        case Dash::DashDotDot:
            return kDashDotDot;
        case Dash::Solid:
            break;
    }
    return {};
}

}  // namespace kelo::render
