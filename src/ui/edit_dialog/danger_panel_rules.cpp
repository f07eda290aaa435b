// The dangerous option panel's rule: clearing Check21 puts a scale factor
// that is not a list value back to "1.0" in the main window.

#include <QCheckBox>

#include "scale/factor.h"
#include "ui/edit_dialog/danger_panel.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/input_hooks.h"
#include "ui/edit_dialog/panel_rule_parts.h"
#include "ui/links/main_window_link.h"

namespace kelo::ui {

void ConnectDangerPanel(EditDialog& dialog, MainWindowLink* mainWindow) {
    if (mainWindow == nullptr) return;
    OnToggled(dialog.dangerPanel->check21, [mainWindow](bool checked) {
        // Checking it does nothing at once: the main window reads the value.
        if (checked || IsFactorListText(Utf8(mainWindow->FactorText()))) return;
        mainWindow->SetFactorText("1.0");
    });
}

}  // namespace kelo::ui
