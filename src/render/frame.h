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
};

// The frame that fits `box` into a view of the given size with `margin`
// pixels on each side, aspect kept, centred. A box without extent (a single
// point) keeps scale 1; an empty box maps the origin to the view's corner.
[[nodiscard]] Frame FitFrame(const Box& box, double width, double height, double margin);

// The union of two boxes.
[[nodiscard]] Box UniteBoxes(const Box& a, const Box& b);

}  // namespace kelo::render
