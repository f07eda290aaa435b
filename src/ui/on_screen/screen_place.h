#pragma once

#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class QWidget;

// Kelo's top-level windows on the screen, by their outer rectangles (the
// window manager's frame included; see window_geometry.h for the rules).
namespace kelo::ui {

// The window's outer rectangle: where the window manager shows it, or, for a
// window not shown or not framed yet, where it will show with the frame that
// Kelo's framed windows have (none when no window is framed yet).
[[nodiscard]] QRect OuterRect(const QWidget& window);

// Moves and sizes `window` so that its outer rectangle becomes `outer`.
void SetOuterRect(QWidget& window, const QRect& outer);

// The available area of the screen that the window is on (the primary
// screen's when it is on none).
[[nodiscard]] QRect AvailableArea(const QWidget& window);

// A placing rule: the outer rectangle that a window at `outer` should have
// on a screen whose available area is `area`.
using PlaceRule = std::function<QRect(const QRect& outer, const QRect& area)>;

// Places `window` by `rule` now and, when it is not framed yet, once more
// when the window manager has framed it after it shows (its first
// exposure), as its true frame may differ from the one assumed. A later call
// replaces the rule for that second placing.
void PlaceOnScreen(QWidget& window, const PlaceRule& rule);

// Pixels between a window and the one it stands beside.
inline constexpr int kWindowGap = 8;

// Places `window` right of `beside`, at the top of its frame, or where else
// the screen has room clear of `clearOf` (the most important first) and then
// of `beside` (PlacedClear, not below `smallest`); inside the screen's
// available area in any case. Call before show().
void PlaceBeside(QWidget& window, const QWidget& beside, QSize smallest,
                 std::vector<QRect> clearOf = {});

// A rule that keeps the window inside the available area, clear of
// `others` where the screen has room (PlacedClear, not below `smallest`).
[[nodiscard]] PlaceRule KeepClearOf(std::vector<QRect> others, QSize smallest);

// The same for a window whose place the user chose: where it lies inside the
// available area it stays; only a window that must move in anyway (a place
// kept from a larger screen) goes clear of `others`.
[[nodiscard]] PlaceRule KeepInsideClearOf(std::vector<QRect> others, QSize smallest);

}  // namespace kelo::ui
