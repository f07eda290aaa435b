/*
 * Holds the helpers the panel rule files share and the two entry points. ConnectPanelRules wires
 * each panel once, and ApplyPanelRules then runs every switch's rule for its present value, so the
 * enabled states match the check boxes. Rules chain through Clear: unchecking a box fires its
 * toggled signal, which runs that box's own rule.
 */
#include "ui/edit_dialog/panel_rules.h"

#include <QPushButton>

#include "ui/edit_dialog/arc_panel.h"
#include "ui/edit_dialog/common_panel.h"
#include "ui/edit_dialog/display_panel.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/element_count_panel.h"
#include "ui/edit_dialog/line_end_panel.h"
#include "ui/edit_dialog/line_kind_panel.h"
#include "ui/edit_dialog/line_panel.h"
#include "ui/edit_dialog/panel_rule_parts.h"
#include "ui/edit_dialog/waveform_panel.h"

namespace kelo::ui {

void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* control : controls) control->setEnabled(enabled);
}

// setChecked(false) on a box already unchecked emits no toggled, so only boxes that were checked
// run their rules.
void Clear(std::initializer_list<QCheckBox*> boxes) {
    for (QCheckBox* box : boxes) box->setChecked(false);
}

// Never enables the button. It only disables it when no panel is checked.
void ApplyIdleRule(EditDialog& dialog) {
    if (!dialog.AnyPanelChecked()) dialog.command1->setEnabled(false);
}

// The button is enabled before the clears. Check13's rule, run with false, calls ApplyIdleRule,
// which disables the button only when AnyPanelChecked is false.
void EnterTextEditMode(EditDialog& dialog) {
    dialog.command1->setEnabled(true);
    Clear({dialog.waveformPanel->check12, dialog.linePanel->check13});
}

void ConnectPanelRules(EditDialog& dialog, HiddenMode& editHiddenMode, MainWindowLink* mainWindow) {
    ConnectArcPanel(dialog);
    ConnectCommonPanel(dialog);
    ConnectDisplayPanel(dialog);
    ConnectLineEndPanel(dialog);
    ConnectElementCountPanel(dialog);
    ConnectLineKindPanel(dialog);
    ConnectLinePanel(dialog);
    ConnectWaveformPanel(dialog, editHiddenMode);
    ConnectDangerPanel(dialog, mainWindow);
}

// Order matters. A checked text switch runs EnterTextEditMode, which clears Check12 and Check13
// before their rules run here, so those rules then see false. A checked Check13 clears Check1,
// Check6, Check7, Check9, Check12, Check19 and Check20, and each box that was checked reruns its
// rule with false.
void ApplyPanelRules(EditDialog& dialog) {
    ApplyCheck1Rule(dialog, dialog.displayPanel->check1->isChecked());
    ApplyCheck6Rule(dialog, dialog.arcPanel->check6->isChecked());
    ApplyCheck7Rule(dialog, dialog.commonPanel->check7->isChecked());
    ApplyCheck9Rule(dialog, dialog.lineEndPanel->check9->isChecked());
    ApplyCheck12Rule(dialog, dialog.waveformPanel->check12->isChecked());
    ApplyCheck13Rule(dialog, dialog.linePanel->check13->isChecked());
    ApplyCheck19Rule(dialog, dialog.elementCountPanel->check19->isChecked());
    ApplyCheck20Rule(dialog, dialog.lineKindPanel->check20->isChecked());
}

}  // namespace kelo::ui
