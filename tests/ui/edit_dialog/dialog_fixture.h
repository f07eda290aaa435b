#pragma once

// The edit dialog as the program holds it (through its host), on the
// offscreen platform with recording fakes, a main window to move and a
// settings file in a temporary folder.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <string>

#include "fake_services.h"
#include "support/qt_application.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/edit_dialog_host.h"
#include "ui/links/main_window_link.h"

namespace kelo::ui {

// A main window of the main window's size, and its factor box text.
class FakeMainWindowLink final : public MainWindowLink {
  public:
    FakeMainWindowLink() { window.resize(208, 169); }
    QWidget* Window() override { return &window; }
    QString FactorText() const override { return factorText; }
    void SetFactorText(const QString& text) override { factorText = text; }

    QWidget window;
    QString factorText = "1.0";
};

// Makes the application before any widget member exists.
struct OffscreenApplicationFirst {
    OffscreenApplicationFirst() { test::EnsureOffscreenApplication(); }
};

class DialogTest : public testing::Test {
  protected:
    DialogTest() {
        host = std::make_unique<EditDialogHost>(fakes.Get(), mainWindow, SettingsPath());
    }
    ~DialogTest() override {
        host.reset();
        Flush();
    }

    [[nodiscard]] QString SettingsPath() const { return folder.filePath("kelo.ini"); }

    // Shows the dialog (creating it) and returns it.
    EditDialog& Open() {
        host->Show();
        return *host->Dialog();
    }
    // Closes the dialog and lets it go.
    void Close() {
        host->CloseIfOpen();
        Flush();
    }
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <typename T = QWidget>
    T* Get(const char* name) {
        EXPECT_NE(host->Dialog(), nullptr);
        T* found = host->Dialog()->findChild<T*>(name);
        if (found == nullptr) ADD_FAILURE() << "no control " << name;
        return found;
    }
    QCheckBox* Check(const char* name) { return Get<QCheckBox>(name); }
    QPushButton* Button(const char* name) { return Get<QPushButton>(name); }

    [[nodiscard]] QByteArray SettingsBytes() const {
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteSettings(const QByteArray& bytes) const {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    OffscreenApplicationFirst application;
    QTemporaryDir folder;
    test::FakeServices fakes;
    FakeMainWindowLink mainWindow;
    std::unique_ptr<EditDialogHost> host;
};

}  // namespace kelo::ui
