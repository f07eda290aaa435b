/*
 * Wires the edit dialog's two buttons to this commands object and shows its messages in the
 * platform message box under the edit dialog title. The connections use the dialog as context, so
 * they also end when the dialog is destroyed.
 */
#include "ui/edit_dialog/dialog_commands.h"

#include <QPushButton>

#include "edit/edit_messages.h"
#include "ui/edit_dialog/edit_dialog.h"

namespace kelo::ui {

DialogCommands::DialogCommands(EditDialog& dialog, platform::Services services,
                               HiddenMode& editHiddenMode)
    : dialog_(dialog), services_(services), editHiddenMode_(editHiddenMode) {
    editClicks_ = QObject::connect(dialog.command1, &QPushButton::clicked, &dialog,
                                   [this] { RunEditCommand(); });
    listingClicks_ = QObject::connect(dialog.command2, &QPushButton::clicked, &dialog,
                                      [this] { ToggleListing(); });
}

// The dialog may outlive its commands by a moment (it goes later).
DialogCommands::~DialogCommands() {
    // Disconnecting first keeps a click on a dialog that is still waiting to be deleted from
    // reaching this destroyed object through the captured this.
    QObject::disconnect(editClicks_);
    QObject::disconnect(listingClicks_);
}

void DialogCommands::Show(const std::string& message) {
    services_.messageBox.Show(&dialog_, message, std::string(kEditDialogTitle));
}

}  // namespace kelo::ui
