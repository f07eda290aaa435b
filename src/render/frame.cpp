#include "render/frame.h"

#include <algorithm>

namespace kelo::render {

Frame FitFrame(const Box& box, double width, double height, double margin) {
    Frame frame;
    if (box.empty) return frame;
    const double roomX = std::max(width - 2 * margin, 1.0);
    const double roomY = std::max(height - 2 * margin, 1.0);
    const double boxWidth = box.Width();
    const double boxHeight = box.Height();
    if (boxWidth > 0 && boxHeight > 0) {
        frame.scale = std::min(roomX / boxWidth, roomY / boxHeight);
    } else if (boxWidth > 0) {
        frame.scale = roomX / boxWidth;
    } else if (boxHeight > 0) {
        frame.scale = roomY / boxHeight;
    }
    frame.origin = {box.left, box.top};
    frame.offset = {(width - boxWidth * frame.scale) / 2, (height - boxHeight * frame.scale) / 2};
    return frame;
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
