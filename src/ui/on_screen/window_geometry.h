#pragma once

#include <QRect>
#include <QSize>
#include <span>

// Where a top-level window goes on a screen, on rectangles alone. Every
// rectangle is a window's outer one, its frame (title bar and borders)
// included, in the screen's coordinates; `area` is the screen's available
// area (without panels and docks).
namespace kelo::ui {

// `frame` moved the least way into `area`; first shrunk to the area's width
// or height where it is wider or taller.
[[nodiscard]] QRect KeptInside(const QRect& frame, const QRect& area);

// A place for `frame` inside `area` that covers none of `others`, each kept
// `gap` pixels away: of the places where the window fits at its size, the
// one nearest to where it is; where it fits nowhere at its size, the largest
// place not smaller than `smallest` (the window shrunk to it). When even
// that is not to be had, the last of `others` is given up first (put the
// window that must stay clear first); with none left, KeptInside.
[[nodiscard]] QRect PlacedClear(const QRect& frame, std::span<const QRect> others,
                                const QRect& area, QSize smallest, int gap);

}  // namespace kelo::ui
