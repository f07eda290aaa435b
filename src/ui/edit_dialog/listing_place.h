#pragma once

#include "ui/edit_dialog/controls.h"

namespace kelo::ui {

// Text9's place in the dialog's design, and while the listing is shown (above
// the panels, leaving the buttons and the dangerous option panel free).
inline constexpr Twips kListingDesignPlace{100, 3700, 4100, 700};
inline constexpr Twips kListingShownPlace{100, 100, 6950, 4300};

}  // namespace kelo::ui
