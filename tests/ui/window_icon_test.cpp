// Kelo's icon on every window: the application's icon is Kelo's (drawn from
// packaging/kelo.svg at the sizes window managers ask for), and the main
// window, the edit dialog, the preview, the help window and a message box
// all show that same icon; the windows belong to the desktop entry whose
// Icon names the same picture.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "fake_services.h"
#include "platform/clipboard_watch.h"
#include "platform/qt_services.h"
#include "support/qt_application.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/help/help_window.h"
#include "ui/main_window/form1.h"
#include "ui/preview/preview_window.h"
#include "ui/window_icon.h"

namespace kelo::ui {
namespace {

class NoClipboardWatch final : public platform::ClipboardWatch {
  public:
    void OnChange(std::function<void()>) override {}
};

class WindowIcon : public ::testing::Test {
  protected:
    void SetUp() override {
        test::EnsureOffscreenApplication();
        UseKeloIcon();
    }
};

// The same icon as the application's, not merely some icon.
void ExpectKelosIcon(const QWidget& window) {
    SCOPED_TRACE(window.objectName().toStdString());
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

TEST_F(WindowIcon, TheApplicationsIconIsKelosAtEverySizeAWindowManagerAsksFor) {
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    }
    // Drawn from the SVG: its cream background, not a blank or Qt's own icon.
    const QImage picture = icon.pixmap(64, 64).toImage();
    EXPECT_EQ(picture.pixelColor(32, 6).name().toStdString(), "#f5f1e6");
}

TEST_F(WindowIcon, EveryWindowShowsIt) {
    test::FakeServices fakes;
    Form1 mainWindow(fakes.Get());
    ExpectKelosIcon(mainWindow);
    EditDialog dialog;
    ExpectKelosIcon(dialog);
    QTemporaryDir folder;
    NoClipboardWatch watch;
    PreviewWindow preview(fakes.clipboard, watch, folder.filePath("kelo-preview.ini"));
    ExpectKelosIcon(preview);
    platform::HelpWindow help;
    ExpectKelosIcon(help);
}

TEST_F(WindowIcon, MessageBoxesShowIt) {
    test::FakeServices fakes;
    Form1 mainWindow(fakes.Get());
    bool seen = false;
    // Looked at while the box is open, then closed with its OK button.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ExpectKelosIcon(*box);
        seen = true;
        box->button(QMessageBox::Ok)->click();
    });
    platform::QtMessageBox().Show(&mainWindow, "予期せぬデータ", "Kelo Err");
    EXPECT_TRUE(seen);
}

// The desktop entry's Icon is the name the windows are tied to and the name
// under which packaging/kelo.svg is installed.
TEST_F(WindowIcon, AgreesWithTheDesktopEntry) {
    QFile entry(QStringLiteral(KELO_SOURCE_DIR "/packaging/kelo.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(
        text.contains(QStringLiteral("\nIcon=%1\n").arg(QGuiApplication::desktopFileName())))
        << QGuiApplication::desktopFileName().toStdString();
    QFile tree(QStringLiteral(KELO_SOURCE_DIR "/tests/install/expected-install-tree.txt"));
    ASSERT_TRUE(tree.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(tree.readAll())
                    .contains(QStringLiteral("file share/icons/hicolor/scalable/apps/%1.svg")
                                  .arg(QGuiApplication::desktopFileName())));
}

}  // namespace
}  // namespace kelo::ui
