/*
 * Builds and adjusts view frames. FitFrame sets scale and offset for a box, and ZoomAbout and Pan
 * change an existing frame. Each keeps scale within kMinScale to kMaxScale, and ZoomAbout and Pan
 * keep offset within kMaxOffset.
 */
#include "render/frame.h"

#include <algorithm>
#include <cmath>

namespace kelo::render {

Frame FitFrame(const Box& box, double width, double height, double margin) {
    Frame frame;
    if (box.empty) return frame;
    // At least one pixel of room is kept, so a margin wider than the view still gives a positive
    // scale.
    const double roomX = std::max(width - 2 * margin, 1.0);
    const double roomY = std::max(height - 2 * margin, 1.0);
    const double boxWidth = box.Width();
    const double boxHeight = box.Height();
    // A flat box is fitted along its only extent; a box with neither extent keeps scale 1.
    if (boxWidth > 0 && boxHeight > 0) {
        frame.scale = std::min(roomX / boxWidth, roomY / boxHeight);
    } else if (boxWidth > 0) {
        frame.scale = roomX / boxWidth;
    } else if (boxHeight > 0) {
        frame.scale = roomY / boxHeight;
    }
    frame.scale = std::clamp(frame.scale, kMinScale, kMaxScale);
    frame.origin = {box.left, box.top};
    // Centres the scaled box: a 200 by 100 box in a 400 by 400 view with margin 0 gets scale 2 and
    // offset (0, 100).
    frame.offset = {(width - boxWidth * frame.scale) / 2, (height - boxHeight * frame.scale) / 2};
    return frame;
}

Frame ZoomAbout(const Frame& frame, Point pivot, double factor) {
    // The pivot's drawing point is found with the old frame, before the scale changes.
    const Point fixed = frame.Unmap(pivot);
    Frame zoomed = frame;
    if (std::isfinite(factor) && factor > 0) {
        zoomed.scale = std::clamp(frame.scale * factor, kMinScale, kMaxScale);
    }
    zoomed.offset = {pivot.x - (fixed.x - frame.origin.x) * zoomed.scale,
                     pivot.y - (fixed.y - frame.origin.y) * zoomed.scale};
    // A pan by zero only clamps the new offset.
    return Pan(zoomed, 0, 0);
}

Frame Pan(const Frame& frame, double dx, double dy) {
    Frame moved = frame;
    moved.offset = {std::clamp(frame.offset.x + dx, -kMaxOffset, kMaxOffset),
                    std::clamp(frame.offset.y + dy, -kMaxOffset, kMaxOffset)};
    return moved;
}

Box UniteBoxes(const Box& a, const Box& b) {
    if (a.empty) return b;
    if (b.empty) return a;
    Box united = a;
    united.Add({b.left, b.top});
    united.Add({b.right, b.bottom});
    return united;
}

}  // namespace kelo::render
