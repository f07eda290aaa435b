/*
 * Builds the edit dialog's host from the given services, the main window's link and the settings
 * file path; the caller owns the result.
 */
#include "app/edit_dialog_wiring.h"

#include "ui/edit_dialog/edit_dialog_host.h"
#include "ui/edit_dialog/settings_file.h"

namespace kelo::app {

std::unique_ptr<ui::EditDialogLink> MakeEditDialogLink(platform::Services services,
                                                       ui::MainWindowLink& mainWindow) {
    return std::make_unique<ui::EditDialogHost>(services, mainWindow, ui::SettingsFilePath());
}

}  // namespace kelo::app
