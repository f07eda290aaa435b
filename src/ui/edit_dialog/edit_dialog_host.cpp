#include "ui/edit_dialog/edit_dialog_host.h"

#include <QCheckBox>
#include <utility>

#include "ui/edit_dialog/danger_panel.h"
#include "ui/edit_dialog/dialog_commands.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/main_window_place.h"
#include "ui/edit_dialog/mouse_capture_rules.h"
#include "ui/edit_dialog/panel_rules.h"
#include "ui/edit_dialog/settings_file.h"
#include "ui/key_hooks.h"
#include "ui/links/main_window_link.h"
#include "ui/on_screen/screen_place.h"

namespace kelo::ui {

EditDialogHost::EditDialogHost(platform::Services services, MainWindowLink& mainWindow,
                               QString settingsPath)
    : services_(services), mainWindow_(mainWindow), settingsPath_(std::move(settingsPath)) {}

EditDialogHost::~EditDialogHost() {
    commands_.reset();
    delete dialog_.data();
}

EditDialog* EditDialogHost::Dialog() const {
    return dialog_;
}

bool EditDialogHost::ReadRangeReleaseCheck() {
    Create();
    return dialog_->dangerPanel->check21->isChecked();
}

void EditDialogHost::Show() {
    Create();
    // Centred on the screen at its creation; inside the available area with
    // its frame on every screen.
    if (!dialog_->isVisible()) PlaceOnScreen(*dialog_, KeepClearOf({}, {}));
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void EditDialogHost::CloseIfOpen() {
    if (dialog_ == nullptr) return;
    dialog_->close();
    // A dialog that was never shown may not see a close event.
    if (dialog_ != nullptr) Closing();
}

void EditDialogHost::Create() {
    if (dialog_ != nullptr) return;
    auto* dialog = new EditDialog();
    dialog_ = dialog;
    commands_ = std::make_unique<DialogCommands>(*dialog, services_, editHiddenMode_);
    ConnectPanelRules(*dialog, editHiddenMode_, &mainWindow_);
    ConnectMouseCaptureRelease(*dialog, services_.mouseCapture);
    OnHelpKey(dialog, [this, dialog] { services_.help.ShowHelp(dialog); });
    dialog->onClosing = [this] { Closing(); };

    // Start-up: place the main window beside the centred dialog, then load
    // the settings (which apply the panel rules). Check21 starts unchecked
    // with every new dialog.
    if (QWidget* mainWindow = mainWindow_.Window()) {
        mainWindowHomeLeft_ = PlaceMainWindow(*mainWindow, *dialog);
    }
    (void)LoadSettings(*dialog, settingsPath_);
}

void EditDialogHost::Closing() {
    EditDialog* dialog = dialog_;
    if (dialog == nullptr) return;
    dialog_ = nullptr;
    dialog->onClosing = nullptr;
    (void)SaveSettings(*dialog, settingsPath_);
    if (QWidget* mainWindow = mainWindow_.Window()) {
        RestoreMainWindow(*mainWindow, mainWindowHomeLeft_);
    }
    commands_.reset();
    dialog->deleteLater();
}

}  // namespace kelo::ui
