#pragma once

#include <QIcon>

namespace kelo::ui {

// Kelo's icon (packaging/kelo.svg, drawn at the sizes window managers show
// when the program is built), the same picture as the desktop entry's.
[[nodiscard]] QIcon KeloIcon();

// Makes Kelo's icon the application's, so that every window and message box
// without an icon of its own shows it, and ties the windows to the desktop
// entry "kelo" (whose Icon is the same picture). Call once the application
// exists.
void UseKeloIcon();

}  // namespace kelo::ui
