#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "platform/services.h"
#include "ui/access_code.h"
#include "ui/links/edit_dialog_link.h"

namespace kelo::ui {

class DialogCommands;
class EditDialog;
class MainWindowLink;

// The edit dialog's side of the program. Lives as long as the program and
// holds what outlives the dialog (editHiddenMode with its key buffer); the
// dialog itself is created on first demand, shown or hidden, and destroyed
// when it closes.
class EditDialogHost final : public EditDialogLink {
  public:
    // `settingsPath` is where the settings file lives (SettingsFilePath() in
    // the program).
    EditDialogHost(platform::Services services, MainWindowLink& mainWindow, QString settingsPath);
    ~EditDialogHost() override;
    EditDialogHost(const EditDialogHost&) = delete;
    EditDialogHost& operator=(const EditDialogHost&) = delete;

    [[nodiscard]] bool ReadRangeReleaseCheck() override;
    void Show() override;
    void CloseIfOpen() override;

    // The dialog while it exists, else null.
    [[nodiscard]] EditDialog* Dialog() const;
    [[nodiscard]] const HiddenMode& EditHiddenMode() const { return editHiddenMode_; }
    // The edit dialog's commands while it exists, else null.
    [[nodiscard]] DialogCommands* Commands() const { return commands_.get(); }

  private:
    // Creates the dialog (hidden) with its start-up unless it exists.
    void Create();
    // The dialog is closing: save the settings, put the main window back,
    // let the dialog go.
    void Closing();

    platform::Services services_;
    MainWindowLink& mainWindow_;
    QString settingsPath_;
    HiddenMode editHiddenMode_;
    QPointer<EditDialog> dialog_;
    std::unique_ptr<DialogCommands> commands_;
    int mainWindowHomeLeft_ = 0;
};

}  // namespace kelo::ui
