#pragma once

#include <vector>

#include "render/scene.h"

// Aliased pixel forms of the commonest strokes, for painting very many shapes
// quickly: a horizontal or vertical stroke is one filled rectangle, a plain
// arc a run of single pixels. All coordinates are view pixels; the pixel
// (x, y) covers [x, x + 1) × [y, y + 1).
namespace kelo::render {

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The view area that pixels are made for: [0, width) × [0, height).
struct PixelArea {
    int width = 0;
    int height = 0;
};

// Whether the segment runs along an axis (and so can be drawn as a
// rectangle).
[[nodiscard]] bool IsAxial(const Segment& segment);

// The rectangle of an axial stroke `width` pixels wide from `from` to `to`
// (both view points), its ends squared off (a one-pixel stroke covers just
// the pixels its line passes), clipped to the area; false when nothing of it
// is inside.
[[nodiscard]] bool AxialStrokeRect(Point from, Point to, int width, PixelArea area,
                                   PixelRect& rect);

// Most pixels one arc may give; a larger arc is left to the painter's own
// clipping stroker.
inline constexpr double kMostArcPixels = 16384;

// Appends the pixels of the arc's outline (centre and radius in view pixels,
// angles counter-clockwise on screen) that lie in the area: consecutive
// pixels touch, none repeats its predecessor. False, with nothing appended,
// when the arc would give more than kMostArcPixels.
[[nodiscard]] bool AppendArcPixels(Point centre, double radius, double startDegrees,
                                   double sweepDegrees, PixelArea area,
                                   std::vector<PixelPoint>& out);

}  // namespace kelo::render
