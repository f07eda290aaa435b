// The edit dialog's life: created on first demand (shown, or hidden by the
// main window's read of Check21), the main window placed beside it, closed
// with the main window put back, created anew each time.
#include <QScreen>
#include <QTest>

#include "dialog_fixture.h"

namespace kelo::ui {
namespace {

class DialogLifeTest : public DialogTest {
  protected:
    [[nodiscard]] int ScreenWidth() const { return mainWindow.window.screen()->geometry().width(); }
    [[nodiscard]] int CentreLeft() const { return (ScreenWidth() - mainWindow.window.width()) / 2; }
};

TEST_F(DialogLifeTest, CreationPlacesTheMainWindowBesideTheDialogAndClosingPutsItBack) {
    mainWindow.window.resize(100, 169);  // narrow enough to fit left of the dialog
    mainWindow.window.move(40, 77);
    EditDialog& dialog = Open();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.x(), (ScreenWidth() - dialog.width()) / 2);
    const QWidget& main = mainWindow.window;
    EXPECT_EQ(main.x() + main.width(), dialog.x());  // also with odd widths
    EXPECT_EQ(main.y(), 77);

    mainWindow.window.move(5, 300);  // the user drags it elsewhere
    Close();
    EXPECT_EQ(host->Dialog(), nullptr);
    EXPECT_EQ(main.x(), CentreLeft());
    EXPECT_EQ(main.y(), 300);

    Open();  // every creation places it again
    EXPECT_EQ(main.x() + main.width(), host->Dialog()->x());
}

TEST_F(DialogLifeTest, TheMainWindowStopsAtTheLeftEdgeOfTheScreen) {
    mainWindow.window.resize(ScreenWidth() / 2, 169);
    Open();
    EXPECT_EQ(mainWindow.window.x(), 0);
    Close();
    EXPECT_EQ(mainWindow.window.x(), CentreLeft());
}

TEST_F(DialogLifeTest, FirstReadOfCheck21CreatesTheDialogHiddenWithItsStartUp) {
    EXPECT_FALSE(host->ReadRangeReleaseCheck());
    ASSERT_NE(host->Dialog(), nullptr);
    EXPECT_FALSE(host->Dialog()->isVisible());
    EXPECT_LT(mainWindow.window.x(), CentreLeft());  // moved at creation
    EXPECT_TRUE(QFile::exists(SettingsPath()));      // settings loaded (first run)

    mainWindow.window.move(3, 0);
    EditDialog* hidden = host->Dialog();
    Open();  // showing runs no start-up step again
    EXPECT_EQ(host->Dialog(), hidden);
    EXPECT_EQ(mainWindow.window.x(), 3);
}

TEST_F(DialogLifeTest, Check21IsUncheckedAtEveryCreationAndNeverSaved) {
    Open();
    Check("Check21")->setChecked(true);
    EXPECT_TRUE(host->ReadRangeReleaseCheck());
    Close();
    EXPECT_FALSE(SettingsBytes().contains("範囲外"));
    EXPECT_FALSE(host->ReadRangeReleaseCheck());
}

TEST_F(DialogLifeTest, TheHiddenModeOutlivesTheDialog) {
    Open();
    for (Qt::Key key : {Qt::Key_P, Qt::Key_L, Qt::Key_U, Qt::Key_M, Qt::Key_E}) {
        QTest::keyClick(Check("Check12"), key);
    }
    Close();
    Open();
    EXPECT_FALSE(host->EditHiddenMode().on);
    QTest::keyClick(Check("Check12"), Qt::Key_X);  // the buffer kept "PLUME"
    EXPECT_TRUE(host->EditHiddenMode().on);
    Close();
    EXPECT_TRUE(host->EditHiddenMode().on);  // closing does not end it
}

TEST_F(DialogLifeTest, ClosingAHiddenDialogSavesItsSettings) {
    (void)host->ReadRangeReleaseCheck();
    Check("Check7")->setChecked(true);
    Close();
    EXPECT_EQ(host->Dialog(), nullptr);
    EXPECT_EQ(SettingsBytes().count("\r\n"), 49);
    EXPECT_EQ(mainWindow.window.x(), CentreLeft());
}

TEST_F(DialogLifeTest, ClosingTheWindowItselfRunsTheClosingSteps) {
    Open().close();
    Flush();
    EXPECT_EQ(host->Dialog(), nullptr);
    EXPECT_EQ(SettingsBytes().count("\r\n"), 49);
    host->CloseIfOpen();  // nothing left to close
}

// F1 anywhere in the dialog opens the help, as it does in the main window.
TEST_F(DialogLifeTest, TheHelpKeyOpensTheHelp) {
    EditDialog& dialog = Open();
    QTest::keyClick(Get("Combo2"), Qt::Key_F1);
    QTest::keyClick(Get("Check12"), Qt::Key_F1);
    EXPECT_EQ(fakes.help.owners, (std::vector<QWidget*>{&dialog, &dialog}));
    QTest::keyClick(Get("Combo2"), Qt::Key_F2);
    EXPECT_EQ(fakes.help.owners.size(), 2U);
}

}  // namespace
}  // namespace kelo::ui
