#include "ui/window_icon.h"

#include <QApplication>
#include <QDirIterator>

namespace kelo::ui {

QIcon KeloIcon() {
    QIcon icon;
    // One picture per size, each drawn for its size (crisper than scaling).
    QDirIterator pictures(QStringLiteral(":/kelo/icon"), {QStringLiteral("*.png")});
    while (pictures.hasNext()) icon.addFile(pictures.next());
    return icon;
}

void UseKeloIcon() {
    QApplication::setWindowIcon(KeloIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("kelo"));
}

}  // namespace kelo::ui
