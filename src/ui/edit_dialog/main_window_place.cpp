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
    dialog.move(screen.left() + (screen.width() - dialog.width()) / 2,
                screen.top() + (screen.height() - dialog.height()) / 2);

    mainWindow.move(screen.left() + (screen.width() - mainWindow.width()) / 2, mainWindow.y());
    const int homeLeft = std::max(0, mainWindow.x());
    const int left = mainWindow.x() - (mainWindow.width() + dialog.width()) / 2;
    mainWindow.move(std::max(0, left), mainWindow.y());
    return homeLeft;
}

void RestoreMainWindow(QWidget& mainWindow, int mainWindowHomeLeft) {
    mainWindow.move(mainWindowHomeLeft, mainWindow.y());
}

}  // namespace kelo::ui
