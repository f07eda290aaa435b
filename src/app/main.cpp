// kelo: the desktop program, the main window and (on demand) the edit dialog.
#include <QApplication>
#include <QScreen>

#include "app/edit_dialog_wiring.h"
#include "app/information_options.h"
#include "platform/clipboard_watch.h"
#include "platform/desktop_services.h"
#include "platform/lock_file_instance.h"
#include "platform/qt_platform_choice.h"
#include "platform/qt_translation.h"
#include "platform/run_settings_folder.h"
#include "ui/fonts.h"
#include "ui/main_window/form1.h"
#include "ui/preview/preview_toggle_filter.h"
#include "ui/preview/preview_window.h"
#include "ui/window_icon.h"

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
    // --help and --version answer before anything needs a display.
    if (const auto status = kelo::app::AnswerInformationOptions(argc, argv)) return *status;

    // A second instance ends before any window or display connection exists.
    // The name lets a lock of a crashed instance be told from a live one.
    QCoreApplication::setApplicationName(QStringLiteral("kelo"));
    kelo::platform::LockFileInstance instance(kelo::platform::DefaultInstanceLockPath());
    if (instance.AnotherInstanceRuns()) return 0;

    kelo::platform::PreferX11Platform();
    QApplication application(argc, argv);
    QApplication::setFont(kelo::ui::UiFont());
    kelo::platform::LoadQtJapaneseTranslation(application);
    kelo::ui::UseKeloIcon();

    kelo::platform::DesktopServices services;
    const kelo::platform::Services desktop = services.Get();

    // The preview follows the clipboard, and hears of every text that the
    // windows write there, through this wrapper, before it is written.
    kelo::platform::QtClipboardWatch clipboardWatch;
    // Its own state lives beside kelo.ini, in the settings folder of this run.
    kelo::ui::PreviewWindow preview(
        desktop.clipboard, clipboardWatch,
        kelo::platform::SettingsFile(QString::fromUtf8(kelo::kPreviewSettingsFileName)));
    kelo::platform::ObservedClipboard observedClipboard(desktop.clipboard);
    observedClipboard.SetObservers([&preview] { preview.OwnClear(); },
                                   [&preview](const std::string& text) { preview.OwnWrite(text); });
    const kelo::platform::Services windows{
        observedClipboard,  desktop.activator,   desktop.help,    desktop.mouseCapture,
        desktop.messageBox, desktop.busyPointer, desktop.handOver};

    kelo::ui::Form1 mainWindow(windows);
    const auto editDialog = kelo::app::MakeEditDialogLink(windows, mainWindow);
    mainWindow.AttachEditDialog(*editDialog);
    const kelo::ui::PreviewToggleFilter previewToggles(preview);
    CentreOnScreen(mainWindow);
    mainWindow.show();
    preview.RestoreFromSettings();
    return QApplication::exec();
}
