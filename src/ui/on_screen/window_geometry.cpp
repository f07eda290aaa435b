/*
 * Finds where a window's outer rectangle can go inside the screen's available area without
 * overlapping other windows. FreeRooms cuts the area into the largest rectangles clear of a set of
 * blocks. BestRoomPlace widens each other window by the gap, fits the frame into every free room
 * (shrunk to the room but not below `smallest`) and keeps the largest fit, then the nearest one.
 * PlacedClear drops others from the end of the list until a fit exists and otherwise only keeps
 * the frame inside the area.
 */
#include "ui/on_screen/window_geometry.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace kelo::ui {
namespace {

// `frame` moved the least way into `room`, which holds its size.
QRect MovedInto(const QRect& frame, const QRect& room) {
    // The upper bound is the last edge at which the frame still fits: in a room 0 to 1919 wide, a
    // 400-wide frame at x 1700 moves to 1520. std::clamp needs that bound to be at least
    // room.left(), so the room must hold the frame.
    const int x = std::clamp(frame.x(), room.left(), room.left() + room.width() - frame.width());
    const int y = std::clamp(frame.y(), room.top(), room.top() + room.height() - frame.height());
    return {QPoint(x, y), frame.size()};
}

// The largest rectangles of `area` that meet none of `blocks`: each block
// splits every free rectangle it meets into the strips around it.
std::vector<QRect> FreeRooms(const QRect& area, std::span<const QRect> blocks) {
    std::vector<QRect> rooms{area};
    for (const QRect& block : blocks) {
        std::vector<QRect> next;
        for (const QRect& room : rooms) {
            if (!room.intersects(block)) {
                next.push_back(room);
                continue;
            }
            // QRect's right() and bottom() are inclusive, hence the -1 and +1. In a room spanning
            // x 0 to 99 with a block at 40 to 59, the strips are 0 to 39 and 60 to 99; the strips
            // overlap at the corners.
            if (block.left() > room.left()) {
                next.emplace_back(QPoint(room.left(), room.top()),
                                  QPoint(block.left() - 1, room.bottom()));
            }
            if (block.right() < room.right()) {
                next.emplace_back(QPoint(block.right() + 1, room.top()), room.bottomRight());
            }
            if (block.top() > room.top()) {
                next.emplace_back(room.topLeft(), QPoint(room.right(), block.top() - 1));
            }
            if (block.bottom() < room.bottom()) {
                next.emplace_back(QPoint(room.left(), block.bottom() + 1), room.bottomRight());
            }
        }
        // A room inside another adds no place.
        std::vector<QRect> kept;
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            for (std::size_t j = 0; j < next.size() && !inside; ++j) {
                // Of two equal rooms only the first is kept: a later copy counts as inside an
                // earlier one.
                inside = j != i && next[j].contains(next[i]) && (next[j] != next[i] || j < i);
            }
            if (!inside) kept.push_back(next[i]);
        }
        rooms = std::move(kept);
    }
    return rooms;
}

std::optional<QRect> BestRoomPlace(const QRect& frame, std::span<const QRect> others,
                                   const QRect& area, QSize smallest, int gap) {
    std::vector<QRect> blocks;
    blocks.reserve(others.size());
    // Widening every other window by `gap` on each side keeps a placed window `gap` pixels away
    // from it.
    for (const QRect& other : others) blocks.push_back(other.adjusted(-gap, -gap, gap, gap));
    // A frame already smaller than `smallest` must keep its own size.
    const int leastWidth = std::min(frame.width(), smallest.width());
    const int leastHeight = std::min(frame.height(), smallest.height());
    std::optional<QRect> best;
    long long bestSize = 0;
    long long bestMove = 0;
    for (const QRect& room : FreeRooms(area, blocks)) {
        const QSize size(std::min(frame.width(), room.width()),
                         std::min(frame.height(), room.height()));
        if (size.width() < leastWidth || size.height() < leastHeight) continue;
        const QRect place = MovedInto(QRect(frame.topLeft(), size), room);
        // In 64 bits so that the product of two widths cannot overflow.
        const long long placeSize = static_cast<long long>(size.width()) * size.height();
        const long long move = std::llabs(static_cast<long long>(place.x()) - frame.x()) +
                               std::llabs(static_cast<long long>(place.y()) - frame.y());
        // The largest fit wins; on equal sizes the one moved least (x plus y), and on a full tie
        // the first room found.
        if (!best || placeSize > bestSize || (placeSize == bestSize && move < bestMove)) {
            best = place;
            bestSize = placeSize;
            bestMove = move;
        }
    }
    return best;
}

}  // namespace

QRect KeptInside(const QRect& frame, const QRect& area) {
    const QSize size(std::min(frame.width(), area.width()),
                     std::min(frame.height(), area.height()));
    return MovedInto(QRect(frame.topLeft(), size), area);
}

QRect PlacedClear(const QRect& frame, std::span<const QRect> others, const QRect& area,
                  QSize smallest, int gap) {
    // Tries with every other window first, then drops the last one each time: with {A, B} it tries
    // clear of both, then of A alone. When no room fits even clear of the first, every other is
    // ignored.
    for (std::size_t count = others.size(); count > 0; --count) {
        if (const auto place = BestRoomPlace(frame, others.first(count), area, smallest, gap)) {
            return *place;
        }
    }
    return KeptInside(frame, area);
}

}  // namespace kelo::ui
