/*
 * Makes the one QApplication the UI tests share, its platform set through QT_QPA_PLATFORM and, for
 * X11, DISPLAY; only the first call's settings count, since later calls find the instance and
 * return.
 */
#include "support/qt_application.h"

#include <QApplication>

namespace kelo::test {
namespace {

void MakeApplication() {
    if (QApplication::instance() != nullptr) return;
    // QApplication keeps references to argc and argv, so they must outlive it.
    static int argc = 1;
    static char name[] = "kelo-test";
    static char* argv[] = {name, nullptr};
    // Kept for the whole process; tests share it.
    static auto* application = new QApplication(argc, argv);
    static_cast<void>(application);
}

}  // namespace

void EnsureOffscreenApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    MakeApplication();
}

void EnsureX11Application(const char* display) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", display);
    MakeApplication();
}

}  // namespace kelo::test
