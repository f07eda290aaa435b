#pragma once

#include "ui/fonts.h"

// Units that both windows are laid out in (their fonts: ui/fonts.h).
namespace kelo::ui {

// Twips (1/1440 inch) to device-independent pixels: 15 twips are one pixel,
// halves up.
[[nodiscard]] constexpr int TwipsToPixels(int twips) {
    return (2 * twips + 15) / 30;
}

}  // namespace kelo::ui
