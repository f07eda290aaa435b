#include "render/pixels.h"

#include <algorithm>
#include <cmath>

#include "record/numbers.h"
#include "record/trigonometry.h"

namespace kelo::render {
namespace {

// A view coordinate clamped to `margin` pixels beyond the area, so that huge
// or infinite values never reach integer arithmetic.
double ClampTo(double value, int size, double margin) {
    return std::clamp(value, -margin, size + margin);
}

}  // namespace

bool IsAxial(const Segment& segment) {
    return segment.from.x == segment.to.x || segment.from.y == segment.to.y;
}

bool AxialStrokeRect(Point from, Point to, int width, PixelArea area, PixelRect& rect) {
    if (std::isnan(from.x) || std::isnan(from.y) || std::isnan(to.x) || std::isnan(to.y)) {
        return false;
    }
    const double half = width / 2.0;
    const double margin = width + 2.0;
    // Along the stroke: the pixels it passes, and for a wide one half a width
    // less a pixel's half beyond each end. Across it: `width` rows (or
    // columns) centred on the line.
    const auto along = [&](double a, double b, int size, double& first, double& last) {
        first = std::floor(ClampTo(std::min(a, b) - half + 0.5, size, margin));
        last = std::floor(ClampTo(std::max(a, b) + half - 0.5, size, margin));
    };
    const auto across = [&](double at, int size, double& first, double& last) {
        first = std::floor(ClampTo(at - half + 0.5, size, margin));
        last = first + width - 1;
    };
    double x0 = 0;
    double x1 = 0;
    double y0 = 0;
    double y1 = 0;
    if (from.y == to.y) {
        along(from.x, to.x, area.width, x0, x1);
        across(from.y, area.height, y0, y1);
    } else {
        across(from.x, area.width, x0, x1);
        along(from.y, to.y, area.height, y0, y1);
    }
    x0 = std::max(x0, 0.0);
    y0 = std::max(y0, 0.0);
    x1 = std::min(x1, area.width - 1.0);
    y1 = std::min(y1, area.height - 1.0);
    if (x1 < x0 || y1 < y0) return false;
    rect = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0) + 1,
            static_cast<int>(y1 - y0) + 1};
    return true;
}

bool AppendArcPixels(Point centre, double radius, double startDegrees, double sweepDegrees,
                     PixelArea area, std::vector<PixelPoint>& out) {
    if (!(radius >= 0) || !std::isfinite(centre.x) || !std::isfinite(centre.y) ||
        !std::isfinite(startDegrees) || !std::isfinite(sweepDegrees)) {
        return false;
    }
    // Wholly outside the area: nothing to draw.
    if (centre.x + radius < 0 || centre.y + radius < 0 || centre.x - radius >= area.width ||
        centre.y - radius >= area.height) {
        return true;
    }
    const double sweep = std::min(std::fabs(sweepDegrees), 360.0);
    const double length = Radians(sweep) * radius;
    if (!(length <= kMostArcPixels)) return false;
    // Steps of at most a pixel along the outline, so that rounded neighbours
    // touch; each step turns the last point by the same small angle.
    const int steps = std::max(1, static_cast<int>(std::ceil(length)));
    const double turn = Radians(sweepDegrees < 0 ? -sweep : sweep) / steps;
    const double turnCos = Cosine(turn);
    const double turnSin = Sine(turn);
    double cos = Cosine(Radians(startDegrees));
    double sin = Sine(Radians(startDegrees));
    const std::size_t first = out.size();
    for (int i = 0; i <= steps; ++i) {
        const double x = std::floor(centre.x + radius * cos);
        const double y = std::floor(centre.y - radius * sin);
        const double nextCos = cos * turnCos - sin * turnSin;
        sin = sin * turnCos + cos * turnSin;
        cos = nextCos;
        if (x < 0 || y < 0 || x >= area.width || y >= area.height) continue;
        const PixelPoint p{static_cast<int>(x), static_cast<int>(y)};
        if (out.size() > first && out.back() == p) continue;
        out.push_back(p);
    }
    return true;
}

}  // namespace kelo::render
