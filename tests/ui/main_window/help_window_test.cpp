// Kelo's help: the main window's "HLP" button and help key open the help
// window with the help text built beside the program; a missing or
// unreadable help text gives a message; Kelo.HLP goes to the system's help
// only where there is one.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "fake_services.h"
#include "platform/help_choice.h"
#include "platform/help_window_viewer.h"
#include "support/qt_application.h"
#include "ui/help/help_window.h"
#include "ui/main_window/form1.h"

namespace kelo::platform {
namespace {

// KELO_PROGRAM_DIR is a string-literal macro pasted before the file name. The tests that need a
// readable help text list this path as a candidate, often after a path in the empty temporary
// folder that does not exist.
const QString kBuiltHelp = QStringLiteral(KELO_PROGRAM_DIR "/kelo-help.html");

// Each test calls Start with its own candidate list before it clicks anything. The fakes record
// every message box, so a test can check that exactly one message was shown, or none.
class HelpWindowTest : public ::testing::Test {
  protected:
    // Widgets need an application object, so one is made sure of before Start builds any window.
    void SetUp() override { test::EnsureOffscreenApplication(); }

    // The main window with the real help window behind "HLP".
    void Start(const QStringList& candidates) {
        // The viewer gets the same fake message box as the form. Its messages about a missing or
        // unreadable help text therefore land in fakes.messageBox.shown.
        viewer = std::make_unique<HelpWindowViewer>(candidates, fakes.messageBox);
        Services services = fakes.Get();
        // Every service is taken from the fakes except the help viewer, which is the real one. The
        // form holds it by reference, so the viewer must outlive the form.
        form = std::make_unique<ui::Form1>(Services{services.clipboard, services.activator, *viewer,
                                                    services.mouseCapture, services.messageBox,
                                                    services.busyPointer, services.handOver});
        // The form is shown so that the mouse click and the help key reach its controls.
        form->show();
    }
    void ClickHelp() {
        // The HLP button is found by its object name. A name that matched nothing would give a
        // null widget to the click.
        QTest::mouseClick(form->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    }
    // The test fails unless there is exactly one message and it is titled "Kelo". With no message
    // it returns an empty string instead of indexing the empty list.
    [[nodiscard]] std::string OnlyMessage() const {
        EXPECT_EQ(fakes.messageBox.shown.size(), 1U);
        if (fakes.messageBox.shown.empty()) return {};
        EXPECT_EQ(fakes.messageBox.shown[0].title, "Kelo");
        return fakes.messageBox.shown[0].text;
    }

    // Destruction runs in reverse declaration order, so form goes before viewer. This keeps the
    // form's reference to *viewer valid until the form is gone.
    test::FakeServices fakes;
    std::unique_ptr<HelpWindowViewer> viewer;
    std::unique_ptr<ui::Form1> form;
    // A fresh, empty folder for each test, so any path in it is missing unless the test writes the
    // file.
    QTemporaryDir folder;
};

TEST_F(HelpWindowTest, HlpOpensTheHelpWindowWithTheHelpsTitle) {
    // The first candidate does not exist, so the viewer must move on to kBuiltHelp.
    Start({folder.filePath("kelo-help.html"), kBuiltHelp});  // the first is missing
    ClickHelp();
    ASSERT_NE(viewer->Window(), nullptr);
    EXPECT_TRUE(viewer->Window()->isVisible());
    EXPECT_EQ(viewer->Window()->windowTitle(), QString::fromUtf8(kHelpTitle.data()));
    const QString text = viewer->Window()->Browser()->toPlainText();
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(kHelpTitle.data())))
        << text.left(80).toStdString();
    EXPECT_TRUE(fakes.messageBox.shown.empty());
    // Closing the help window never ends the program.
    EXPECT_FALSE(viewer->Window()->testAttribute(Qt::WA_QuitOnClose));

    // Asked again: the same window, brought back.
    HelpWindow* first = viewer->Window();
    // The window is hidden, not closed. The second click must reuse this same object and show it
    // again.
    first->hide();
    ClickHelp();
    EXPECT_EQ(viewer->Window(), first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(HelpWindowTest, TheHelpKeyOpensItFromAnyControl) {
    Start({kBuiltHelp});
    // F1 is sent to the combo box, not the button, so help must answer the key wherever the focus
    // is.
    QTest::keyClick(form->findChild<QWidget*>("Combo1"), Qt::Key_F1);
    ASSERT_NE(viewer->Window(), nullptr);
    EXPECT_TRUE(viewer->Window()->isVisible());
}

TEST_F(HelpWindowTest, AMissingHelpTextSaysWhereItWasLookedFor) {
    // The message lists every candidate on its own line after kHelpMissingMessage, with ".."
    // resolved. For example, "bin/../share/kelo/kelo-help.html" is shown as
    // "share/kelo/kelo-help.html".
    Start({folder.filePath("kelo-help.html"), folder.filePath("bin/../share/kelo/kelo-help.html")});
    ClickHelp();
    EXPECT_EQ(OnlyMessage(), std::string(kHelpMissingMessage) + "\n" +
                                 folder.filePath("kelo-help.html").toStdString() + "\n" +
                                 folder.filePath("share/kelo/kelo-help.html").toStdString());
    // When the text was not found, no help window is created at all.
    EXPECT_EQ(viewer->Window(), nullptr);
}

TEST_F(HelpWindowTest, AnUnreadableHelpTextGivesAMessage) {
    // Far too large to be the help text (a sparse file: no disk used).
    QFile huge(folder.filePath("kelo-help.html"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // At 64 MiB the file is rejected as unreadable. kBuiltHelp follows it in the list, but the
    // message names only this file and no window opens, so the search stops at the first file that
    // exists.
    ASSERT_TRUE(huge.resize(64LL * 1024 * 1024));
    huge.close();
    Start({huge.fileName(), kBuiltHelp});
    ClickHelp();
    EXPECT_EQ(OnlyMessage(),
              std::string(kHelpUnreadableMessage) + "\n" + huge.fileName().toStdString());
    EXPECT_EQ(viewer->Window(), nullptr);
}

// A help text of the right size but unreadable for this user.
TEST_F(HelpWindowTest, AHelpTextWithoutReadRightGivesAMessage) {
    QFile locked(folder.filePath("kelo-help.html"));
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.write("<html><title>x</title></html>");
    locked.close();
    // Only the owner's write right is left. The check below skips the test for a user, such as
    // root, who can still open the file for reading.
    locked.setPermissions(QFileDevice::WriteOwner);
    if (locked.open(QIODevice::ReadOnly)) GTEST_SKIP() << "this user reads it anyway (root)";
    Start({locked.fileName()});
    ClickHelp();
    EXPECT_EQ(OnlyMessage(),
              std::string(kHelpUnreadableMessage) + "\n" + locked.fileName().toStdString());
}

TEST(HelpChoice, SystemHelpOnlyWhereThereIsOneAndItsFileExists) {
    // The system's help is chosen only when both arguments are true. Every other combination opens
    // the help window.
    EXPECT_EQ(ChooseHelpRoute(true, true), HelpRoute::SystemHelp);
    EXPECT_EQ(ChooseHelpRoute(true, false), HelpRoute::HelpWindow);
    EXPECT_EQ(ChooseHelpRoute(false, true), HelpRoute::HelpWindow);
    EXPECT_EQ(ChooseHelpRoute(false, false), HelpRoute::HelpWindow);
}

TEST(HelpChoice, HelpTextIsLookedForBesideTheProgramThenInShareKelo) {
    // Each candidate is the folder plus a fixed tail, with ".." left unresolved. For "/" the
    // folder does not produce a doubled slash.
    EXPECT_EQ(HelpTextCandidates("/usr/bin"),
              (std::vector<std::string>{"/usr/bin/kelo-help.html",
                                        "/usr/bin/../share/kelo/kelo-help.html"}));
    EXPECT_EQ(HelpTextCandidates("/"),
              (std::vector<std::string>{"/kelo-help.html", "/../share/kelo/kelo-help.html"}));
}

TEST(RoutedHelpViewer, KeloHlpGoesToTheSystemsHelpWhenItExists) {
    QTemporaryDir folder;
    const QString hlp = folder.filePath("Kelo.HLP");
    auto system = std::make_unique<test::FakeHelpViewer>();
    auto window = std::make_unique<test::FakeHelpViewer>();
    // References are taken before the moves, so the calls can still be counted once
    // RoutedHelpViewer owns both fakes.
    test::FakeHelpViewer& systemCalls = *system;
    test::FakeHelpViewer& windowCalls = *window;
    RoutedHelpViewer routed(hlp, std::move(system), std::move(window));

    // Kelo.HLP does not exist yet, so the request goes to the window viewer.
    routed.ShowHelp(nullptr);
    EXPECT_EQ(systemCalls.owners.size(), 0U);
    EXPECT_EQ(windowCalls.owners.size(), 1U);

    QFile file(hlp);
    // An empty file is enough for the route to switch to the system's help.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    routed.ShowHelp(nullptr);
    EXPECT_EQ(systemCalls.owners.size(), 1U);
    EXPECT_EQ(windowCalls.owners.size(), 1U);

    // With a null system viewer, the only requirement here is that ShowHelp does not crash.
    RoutedHelpViewer withoutSystemHelp(hlp, nullptr, std::make_unique<test::FakeHelpViewer>());
    withoutSystemHelp.ShowHelp(nullptr);  // the file exists, but no system help: no crash
}

// The help text tells where the settings file lives and names every command
// of kelo-cli.
TEST(HelpText, NamesTheSettingsPlacesAndTheCliCommands) {
    QFile file(kBuiltHelp);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* needle : {"$XDG_CONFIG_HOME/kelo/kelo.ini", "~/.config/kelo/kelo.ini",
                               "%APPDATA%\\Kelo\\kelo.ini", "<title>Kelo ヘルプ</title>"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(needle))) << needle;
    }
    for (const char* command : {"scale", "edit", "connect", "join", "list", "shape", "render"}) {
        // Each command must appear as a whole table cell, for example "<td>scale</td>". A word
        // that merely occurs somewhere in the text does not count.
        EXPECT_TRUE(text.contains(QStringLiteral("<td>%1</td>").arg(command))) << command;
    }
}

}  // namespace
}  // namespace kelo::platform
