#pragma once

#include "render/scene.h"

namespace kelo::render {

// Maps drawing coordinates to a view: view = (drawing - origin) * scale + offset.
struct Frame {
    double scale = 1;
    Point origin;
    Point offset;

    [[nodiscard]] Point Map(Point p) const {
        return {(p.x - origin.x) * scale + offset.x, (p.y - origin.y) * scale + offset.y};
    }
    // The drawing point shown at a view point.
    [[nodiscard]] Point Unmap(Point v) const {
        return {(v.x - offset.x) / scale + origin.x, (v.y - offset.y) / scale + origin.y};
    }
};

// Limits of a view's zoom, in view pixels per drawing unit, and of its offset:
// with coordinates within kCoordinateLimit every mapped value stays bounded.
inline constexpr double kMinScale = 1.0e-6;
inline constexpr double kMaxScale = 100.0;
inline constexpr double kMaxOffset = 1.0e8;

// The frame zoomed by `factor` about the view point `pivot` (the drawing
// point under it stays there), scale and offset kept within their limits.
[[nodiscard]] Frame ZoomAbout(const Frame& frame, Point pivot, double factor);

// The frame moved by (dx, dy) view pixels, offset kept within its limit.
[[nodiscard]] Frame Pan(const Frame& frame, double dx, double dy);

// The frame that fits `box` into a view of the given size with `margin`
// pixels on each side, aspect kept, centred. A box without extent (a single
// point) keeps scale 1; an empty box maps the origin to the view's corner.
[[nodiscard]] Frame FitFrame(const Box& box, double width, double height, double margin);

// The union of two boxes.
[[nodiscard]] Box UniteBoxes(const Box& a, const Box& b);

}  // namespace kelo::render
