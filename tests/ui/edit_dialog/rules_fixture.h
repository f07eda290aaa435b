#pragma once

// An edit dialog with its panel rules connected and applied, shown and
// active on the offscreen platform so that focus moves can be watched.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/qt_application.h"
#include "ui/access_code.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/panel_rules.h"
#include "ui/links/main_window_link.h"

namespace kelo::ui {

// The main window's factor box, as the dialog sees it.
class FakeMainWindow : public MainWindowLink {
  public:
    QWidget* Window() override { return nullptr; }
    QString FactorText() const override { return factorText; }
    void SetFactorText(const QString& text) override {
        factorText = text;
        ++setCount;
    }
    QString factorText = "1.0";
    int setCount = 0;
};

class RulesTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { test::EnsureOffscreenApplication(); }
    RulesTest() {
        ConnectPanelRules(dialog, hiddenMode, &mainWindow);
        ApplyPanelRules(dialog);
    }

    template <typename T = QWidget>
    T* Get(const char* name) {
        T* found = dialog.findChild<T*>(name);
        if (found == nullptr) ADD_FAILURE() << "no control " << name;
        return found;
    }
    QCheckBox* Check(const char* name) { return Get<QCheckBox>(name); }
    QRadioButton* Option(const char* name) { return Get<QRadioButton>(name); }
    QLineEdit* Text(const char* name) { return Get<QLineEdit>(name); }
    QComboBox* Combo(const char* name) { return Get<QComboBox>(name); }
    QPushButton* EditButton() { return Get<QPushButton>("Command1"); }
    bool Enabled(const char* name) { return Get(name)->isEnabled(); }

    // Shows the dialog and makes it the active window, for focus tests.
    void ShowActive() {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Gives `name` the focus and waits until it has it.
    void Focus(const char* name) {
        QWidget* control = Get(name);
        control->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(control->hasFocus()) << name;
    }
    [[nodiscard]] QString FocusName() const {
        const QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? QString() : focus->objectName();
    }

    EditDialog dialog;
    HiddenMode hiddenMode;
    FakeMainWindow mainWindow;
};

}  // namespace kelo::ui
