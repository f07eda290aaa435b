// The line kind panel's rules: Check20 switches the panel (the arrow labels
// stay as they are); the kind boxes take no typing, BackSpace empties them.

#include <QComboBox>
#include <QLabel>

#include "ui/edit_dialog/choice_lists.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/input_hooks.h"
#include "ui/edit_dialog/line_kind_panel.h"
#include "ui/edit_dialog/panel_rule_parts.h"

namespace kelo::ui {

void ApplyCheck20Rule(EditDialog& dialog, bool checked) {
    LineKindPanel& kinds = *dialog.lineKindPanel;
    if (checked) EnterTextEditMode(dialog);
    SetEnabled(
        {kinds.label18, kinds.label19, kinds.label21, kinds.combo19, kinds.combo20, kinds.combo22},
        checked);
    if (!checked) ApplyIdleRule(dialog);
}

void ConnectLineKindPanel(EditDialog& dialog) {
    LineKindPanel& kinds = *dialog.lineKindPanel;
    OnToggled(kinds.check20, [&dialog](bool checked) { ApplyCheck20Rule(dialog, checked); });
    for (QComboBox* box : {kinds.combo19, kinds.combo20, kinds.combo22}) {
        InstallLineKindBoxFilter(box);
    }
    // Only the line row has a validator; the wire and bus rows take any text
    // set from code.
    InstallChoiceValidator(kinds.combo19, kLineTargetItems);
}

}  // namespace kelo::ui
