#include "ui/edit_dialog/main_window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kelo::ui {
namespace {

QRect ScreenArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? QRect() : screen->geometry();
}

}  // namespace

int PlaceMainWindow(QWidget& mainWindow, QWidget& dialog) {
    const QRect screen = ScreenArea(dialog);
    // The edges that meet are the outer ones, frames included. The dialog,
    // not shown yet, has no frame of its own yet: it gets the main window's.
    const int mainWidth = mainWindow.frameGeometry().width();
    const int dialogWidth = dialog.width() + (mainWidth - mainWindow.width());
    dialog.move(screen.left() + (screen.width() - dialogWidth) / 2,
                screen.top() + (screen.height() - dialog.height()) / 2);

    mainWindow.move(screen.left() + (screen.width() - mainWidth) / 2, mainWindow.y());
    const int homeLeft = std::max(0, mainWindow.x());
    // Half of both widths to the left, taken from the dialog's own left edge
    // so that the halves of odd widths cannot leave a gap or an overlap.
    mainWindow.move(std::max(0, dialog.x() - mainWidth), mainWindow.y());
    return homeLeft;
}

void RestoreMainWindow(QWidget& mainWindow, int mainWindowHomeLeft) {
    mainWindow.move(mainWindowHomeLeft, mainWindow.y());
}

}  // namespace kelo::ui
