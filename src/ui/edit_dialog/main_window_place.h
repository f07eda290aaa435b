#pragma once

class QWidget;

namespace kelo::ui {

// Centres `dialog` on its screen, then puts `mainWindow` at the horizontal
// centre of the screen, remembers that left edge (at least 0) and moves the
// main window left by half the widths of both, so that its right edge meets
// the centred dialog's left edge exactly (never past the screen's left edge).
// Widths are outer widths, the window manager's frame included. Only the
// horizontal position of the main window changes. Returns the remembered
// left edge, mainWindowHomeLeft.
[[nodiscard]] int PlaceMainWindow(QWidget& mainWindow, QWidget& dialog);

// Puts the main window back at its remembered left edge; its top stays.
void RestoreMainWindow(QWidget& mainWindow, int mainWindowHomeLeft);

}  // namespace kelo::ui
