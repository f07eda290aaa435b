// kelo: the desktop program, the main window and (on demand) the edit dialog.
#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <cstdio>

#include "app/edit_dialog_wiring.h"
#include "app/information_options.h"
#include "platform/clipboard_watch.h"
#include "platform/desktop_services.h"
#include "platform/lock_file_instance.h"
#include "platform/qt_platform_choice.h"
#include "platform/qt_translation.h"
#include "platform/run_settings_folder.h"
#include "platform/second_start.h"
#include "ui/fonts.h"
#include "ui/main_window/form1.h"
#include "ui/preview/preview_clearance.h"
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

// A second start: the running Kelo is asked to come to the front. One that
// is still starting is given time to listen; the whole wait is bounded.
constexpr auto kCallBound = std::chrono::seconds(2);
constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kPause = std::chrono::milliseconds(100);

}  // namespace

int main(int argc, char* argv[]) {
    // --help and --version answer before anything needs a display.
    if (const auto status = kelo::app::AnswerInformationOptions(argc, argv)) return *status;
    if (kelo::platform::DisplayMissing()) {
        std::fprintf(stderr, "%s\n", kelo::platform::kNoDisplayMessage);
        return 1;
    }

    // A second start for this user and display hands over to the running
    // Kelo before any window or display connection exists. The name lets a
    // lock of a crashed instance be told from a live one.
    QCoreApplication::setApplicationName(QStringLiteral("kelo"));
    const QString lockPath = kelo::platform::DefaultInstanceLockPath();
    kelo::platform::LockFileInstance instance(lockPath);
    if (instance.AnotherInstanceRuns()) {
        const QDeadlineTimer patience(kPatience);
        const auto outcome = kelo::platform::KeepCalling(
            [&lockPath] { return kelo::platform::CallRunningKelo(lockPath, kCallBound); },
            [&instance] { return instance.AnotherInstanceRuns(); },
            [&patience] { return !patience.hasExpired(); }, kPause);
        if (outcome == kelo::platform::SecondStartOutcome::Answered) return 0;
        if (outcome == kelo::platform::SecondStartOutcome::NoAnswer) {
            std::fprintf(stderr, "kelo: Kelo is running for this display but does not answer\n");
            return 1;
        }
        // The running Kelo ended meanwhile: this start goes on as the only one.
    }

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
    observedClipboard.SetObservers(
        {.beforeClear = [&preview] { preview.OwnClear(); },
         .beforeWrite = [&preview](const std::string& text) { preview.OwnWrite(text); },
         .writeFailed = [&preview] { preview.OwnWriteFailed(); }});
    const kelo::platform::Services windows{
        observedClipboard,  desktop.activator,   desktop.help,    desktop.mouseCapture,
        desktop.messageBox, desktop.busyPointer, desktop.handOver};

    kelo::ui::Form1 mainWindow(windows);
    const auto editDialog = kelo::app::MakeEditDialogLink(windows, mainWindow);
    mainWindow.AttachEditDialog(*editDialog);
    const kelo::ui::PreviewToggleFilter previewToggles(preview);
    const kelo::ui::PreviewClearance previewClearance(preview);
    CentreOnScreen(mainWindow);
    mainWindow.show();
    const kelo::platform::SecondStartListener secondStarts(
        lockPath, [&mainWindow] { kelo::platform::BringToFront(mainWindow); });
    preview.RestoreFromSettings();
    return QApplication::exec();
}
