#pragma once

#include <span>

#include "render/scene.h"

// How the painters draw a scene: widths and dash patterns in screen pixels,
// the same in the SVG and in the preview window.
namespace kelo::render {

// Line 1, pin 1, wire 2, bus 4 pixels.
[[nodiscard]] double StrokeWidthPixels(Stroke stroke);

// Dash and gap lengths in pixels, starting with a dash; empty for solid.
[[nodiscard]] std::span<const double> DashPatternPixels(Dash dash);

// Colours as "#rrggbb".
inline constexpr const char* kInkColour = "#1a1a1a";
inline constexpr const char* kTextColour = "#1c3f94";
inline constexpr const char* kUnderColour = "#a8b4c4";  // the faint picture beneath
inline constexpr const char* kBackgroundColour = "#ffffff";
inline constexpr double kUnderOpacity = 0.6;

// Smallest sizes of the marks in pixels, so that a fitted drawing still shows
// them.
inline constexpr double kMinJunctionPixels = 2;
inline constexpr double kMinPinEndPixels = 1.5;
inline constexpr double kMinPartOriginPixels = 3;

// Pixels of the view kept free around a fitted drawing.
inline constexpr double kFitMargin = 10;

// The font families of texts, first choice first; IPAGothic renders Japanese
// on Debian.
inline constexpr const char* kFontFamilies[] = {"ＭＳ ゴシック", "MS Gothic", "IPAGothic",
                                                "Noto Sans CJK JP", "monospace"};

}  // namespace kelo::render
