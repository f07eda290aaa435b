// The common edit panel's rules: Check7 switches the panel; the nudge lists
// are filtered and end the display panel's Enter ring.

#include <QComboBox>
#include <QLabel>

#include "ui/edit_dialog/choice_lists.h"
#include "ui/edit_dialog/common_panel.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/input_hooks.h"
#include "ui/edit_dialog/panel_rule_parts.h"

namespace kelo::ui {

void ApplyCheck7Rule(EditDialog& dialog, bool checked) {
    CommonPanel& common = *dialog.commonPanel;
    SetEnabled({common.label5, common.label6, common.combo2, common.combo3, common.check8},
               checked);
    if (checked) {
        EnterTextEditMode(dialog);
    } else {
        ApplyIdleRule(dialog);
    }
}

void ConnectCommonPanel(EditDialog& dialog) {
    CommonPanel& common = *dialog.commonPanel;
    OnToggled(common.check7, [&dialog](bool checked) { ApplyCheck7Rule(dialog, checked); });
    for (QComboBox* box : {common.combo2, common.combo3}) {
        InstallChoiceBoxFilter(box);
        InstallChoiceValidator(box, kNudgeItems);
    }
}

}  // namespace kelo::ui
