// kelo: the desktop program, the main window and (on demand) the edit dialog.
#include <QApplication>
#include <QScreen>

#include "app/edit_dialog_wiring.h"
#include "platform/desktop_services.h"
#include "platform/lock_file_instance.h"
#include "platform/qt_platform_choice.h"
#include "ui/main_window/form1.h"

namespace {

// The main window starts at the centre of the screen.
void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    window.move(area.center() - window.rect().center());
}

}  // namespace

int main(int argc, char* argv[]) {
    // A second instance ends before any window or display connection exists.
    // The name lets a lock of a crashed instance be told from a live one.
    QCoreApplication::setApplicationName(QStringLiteral("kelo"));
    kelo::platform::LockFileInstance instance(kelo::platform::DefaultInstanceLockPath());
    if (instance.AnotherInstanceRuns()) return 0;

    kelo::platform::PreferX11Platform();
    QApplication application(argc, argv);

    kelo::platform::DesktopServices services;
    kelo::ui::Form1 mainWindow(services.Get());
    const auto editDialog = kelo::app::MakeEditDialogLink(services.Get(), mainWindow);
    mainWindow.AttachEditDialog(*editDialog);
    CentreOnScreen(mainWindow);
    mainWindow.show();
    return QApplication::exec();
}
