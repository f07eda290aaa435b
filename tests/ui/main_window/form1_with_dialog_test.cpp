// The main window with the real edit dialog behind it: the dialog created
// hidden by the first read of Check21, Check21's hold on the factor box and
// the range check, and closing both.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

#include "fake_services.h"
#include "support/qt_application.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/edit_dialog_host.h"
#include "ui/main_window/form1.h"

namespace kelo::ui {
namespace {

class Form1WithDialog : public ::testing::Test {
  protected:
    // The form is built first, since the host takes it and a settings file inside the temporary
    // folder; the host is then attached as the form's dialog, and a known position lets the tests
    // see placement.
    void SetUp() override {
        test::EnsureOffscreenApplication();
        ASSERT_TRUE(folder.isValid());
        form = std::make_unique<Form1>(fakes.Get());
        host = std::make_unique<EditDialogHost>(fakes.Get(), *form, SettingsPath());
        form->AttachEditDialog(*host);
        form->move(0, 100);
    }
    // The host goes before the form it refers to, and deferred deletions are run in between.
    void TearDown() override {
        host.reset();
        Flush();
        form.reset();
    }

    [[nodiscard]] QString SettingsPath() const { return folder.filePath("kelo.ini"); }
    // Objects handed to deleteLater are destroyed only when their DeferredDelete events are
    // delivered, and these tests run no event loop.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <typename T>
    T* MainControl(const char* name) {
        return form->findChild<T*>(name);
    }
    QCheckBox* Check21() {
        EXPECT_NE(host->Dialog(), nullptr);
        return host->Dialog()->findChild<QCheckBox*>("Check21");
    }
    std::string FactorText() { return form->FactorText().toStdString(); }
    void TypeFactor(const char* text) {
        MainControl<QComboBox>("Combo1")->lineEdit()->setText(QString::fromUtf8(text));
    }
    void Convert() { MainControl<QPushButton>("Command1")->click(); }

    QTemporaryDir folder;
    test::FakeServices fakes;
    std::unique_ptr<Form1> form;
    std::unique_ptr<EditDialogHost> host;
};

TEST_F(Form1WithDialog, FirstConvertClickCreatesTheDialogHiddenAndPlacesTheMainWindow) {
    ASSERT_EQ(host->Dialog(), nullptr);
    Convert();  // "1.0" settles through "1", which reads Check21
    EditDialog* dialog = host->Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(Check21()->isChecked());
    EXPECT_TRUE(QFile::exists(SettingsPath()));  // the first-run file
    const int screenWidth = form->screen()->geometry().width();
    // The x the window would have if centred on its screen; creating the dialog moves it further
    // left.
    const int centred = (screenWidth - form->width()) / 2;
    EXPECT_LT(form->x(), centred);  // moved left, beside the dialog
    EXPECT_EQ(form->y(), 100);
    const int placed = form->x();

    MainControl<QPushButton>("Command3")->click();
    EXPECT_EQ(host->Dialog(), dialog);  // the same dialog, now shown
    EXPECT_TRUE(dialog->isVisible());
    // Showing the existing dialog leaves the window where it was placed.
    EXPECT_EQ(form->x(), placed);
}

TEST_F(Form1WithDialog, Check21KeepsTypedFactorsAndItsClearingPutsTheBoxBack) {
    MainControl<QPushButton>("Command3")->click();
    Check21()->setChecked(true);
    TypeFactor("1.5");
    EXPECT_EQ(FactorText(), "1.5");
    Check21()->setChecked(false);
    // Clearing Check21 puts the box back to the list text "1.0", and typed texts are refused
    // again.
    EXPECT_EQ(FactorText(), "1.0");
    TypeFactor("1.5");
    EXPECT_EQ(FactorText(), "1.0");
}

TEST_F(Form1WithDialog, ConversionWhileCheck21IsCheckedReleasesTheRangeCheck) {
    MainControl<QPushButton>("Command3")->click();
    MainControl<QComboBox>("Combo1")->setCurrentIndex(2);  // "2.0"
    Check21()->setChecked(true);
    fakes.clipboard.text = "Junc 16384 0\r\n";
    Convert();
    EXPECT_EQ(fakes.clipboard.text, "Junc 32768 0\r\n");
    EXPECT_EQ(FactorText(), "2");  // settled while Check21 was checked
    EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(Form1WithDialog, ClosingTheMainWindowClosesTheDialogFirst) {
    MainControl<QPushButton>("Command3")->click();
    const int placed = form->x();
    form->close();
    // Runs the deferred deletion of the closed dialog, after which the host reports none.
    Flush();
    EXPECT_EQ(host->Dialog(), nullptr);
    EXPECT_GT(form->x(), placed);  // put back at the centre
    EXPECT_TRUE(QFile::exists(SettingsPath()));
}

}  // namespace
}  // namespace kelo::ui
