#pragma once

#include <memory>

#include "platform/services.h"
#include "ui/links/edit_dialog_link.h"
#include "ui/links/main_window_link.h"

namespace kelo::app {

// The edit dialog's side of the program: what the main window uses to read
// Check21, show the dialog and close it. Lives as long as the program.
[[nodiscard]] std::unique_ptr<ui::EditDialogLink> MakeEditDialogLink(
    platform::Services services, ui::MainWindowLink& mainWindow);

}  // namespace kelo::app
