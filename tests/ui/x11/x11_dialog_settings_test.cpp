// A user's road through the edit dialog on a real display with openbox:
// "危険" opens it, "円編集" is checked, 90 typed into the start angle, "点線"
// picked, the dialog closed; kelo.ini beside the program holds the three.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <utility>

#include "codepage/codepage.h"
#include "platform/desktop_services.h"
#include "support/qt_application.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/edit_dialog_host.h"
#include "ui/edit_dialog/settings_file.h"
#include "ui/main_window/form1.h"
#include "x11/x_server.h"

namespace kelo::test {
namespace {

// Puts back what lay at `path` before the test (or nothing).
class KeptFile {
  public:
    // Keeps the old bytes only if the file opens for reading, then removes it so the test starts
    // without a settings file.
    explicit KeptFile(QString path) : path_(std::move(path)) {
        QFile file(path_);
        existed_ = file.open(QIODevice::ReadOnly);
        if (existed_) old_ = file.readAll();
        QFile::remove(path_);
    }
    // Removes whatever the test wrote and writes the old bytes back only when some were read at
    // the start.
    ~KeptFile() {
        QFile::remove(path_);
        if (!existed_) return;
        QFile file(path_);
        if (file.open(QIODevice::WriteOnly)) file.write(old_);
    }
    // Two copies would each remove and restore the file, so copying is forbidden.
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

  private:
    QString path_;
    QByteArray old_;
    bool existed_ = false;
};

TEST(X11DialogSettings, ChoicesMadeByTheUserReachTheFileBesideTheProgram) {
    // true asks for openbox, so the dialog is shown and activated through a window manager.
    XServer server(true);
    if (!server.Available()) GTEST_SKIP() << server.Problem();
    EnsureX11Application(server.Display().c_str());
    const QString path = ui::SettingsFilePath();
    const KeptFile kept(path);

    platform::DesktopServices services;
    ui::Form1 mainWindow(services.Get());
    ui::EditDialogHost host(services.Get(), mainWindow, path);
    mainWindow.AttachEditDialog(host);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));

    // host.Dialog() turning non-null afterwards is what shows that this click created the dialog.
    QTest::mouseClick(mainWindow.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    ASSERT_NE(host.Dialog(), nullptr);
    ui::EditDialog& dialog = *host.Dialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The key clicks below need the dialog active, so the test waits until the window manager has
    // made it so.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    auto* arc = dialog.findChild<QCheckBox*>("Check6");
    // Clicks 8 pixels from the left at mid-height instead of at the widget's centre.
    QTest::mouseClick(arc, Qt::LeftButton, {}, QPoint(8, arc->height() / 2));
    ASSERT_TRUE(arc->isChecked());
    auto* start = dialog.findChild<QLineEdit*>("Text1");
    QTest::mouseClick(start, Qt::LeftButton);
    QTest::keyClicks(start, "90");
    auto* style = dialog.findChild<QComboBox*>("Combo1");
    // Focuses the combo's line edit. Each Down then moves one entry, and the second lands on the
    // expected style.
    QTest::mouseClick(style->lineEdit(), Qt::LeftButton);
    QTest::keyClick(style, Qt::Key_Down);  // "実線"
    QTest::keyClick(style, Qt::Key_Down);  // "点線"
    ASSERT_EQ(style->currentText(), "点線");

    dialog.close();
    // Delivers pending deferred deletions, so a dialog deleted later on closing is gone before
    // host.Dialog() is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host.Dialog(), nullptr);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is CP932 with CRLF line ends, so splitting on '\n' leaves a '\r' on each line.
    // line(4) needs at least five pieces.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 5);
    const auto line = [&](int i) {
        // std::get throws if Cp932ToUtf8 returns its non-string alternative, which fails the test.
        return std::get<std::string>(Cp932ToUtf8(lines[i].toStdString()));
    };
    EXPECT_EQ(line(0), "円編集, 1 \r");
    EXPECT_EQ(line(1), "始点,90\r");
    EXPECT_EQ(line(4), "線種,点線\r");
}

}  // namespace
}  // namespace kelo::test
