// The element count panel's rules: Check19 switches the panel; the two
// number boxes are filtered and chain to the edit button.

#include <QLineEdit>
#include <QPushButton>

#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/element_count_panel.h"
#include "ui/edit_dialog/input_hooks.h"
#include "ui/edit_dialog/panel_rule_parts.h"

namespace kelo::ui {

void ApplyCheck19Rule(EditDialog& dialog, bool checked) {
    ElementCountPanel& counts = *dialog.elementCountPanel;
    if (checked) EnterTextEditMode(dialog);
    SetEnabled({counts.text7, counts.text8}, checked);
    if (!checked) ApplyIdleRule(dialog);
}

void ConnectElementCountPanel(EditDialog& dialog) {
    ElementCountPanel& counts = *dialog.elementCountPanel;
    OnToggled(counts.check19, [&dialog](bool checked) { ApplyCheck19Rule(dialog, checked); });
    for (QLineEdit* box : {counts.text7, counts.text8}) {
        InstallNumberBoxFilter(box, [box] { return EnterChainTarget(box); });
    }
}

}  // namespace kelo::ui
