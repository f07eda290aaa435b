// The line end-point panel's rules: Check9 switches the panel; a point's grid
// box disables that point's nudge boxes. The nudge boxes take any text.

#include <QComboBox>
#include <QLabel>

#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/line_end_panel.h"
#include "ui/edit_dialog/panel_rule_parts.h"

namespace kelo::ui {

void ApplyCheck9Rule(EditDialog& dialog, bool checked) {
    LineEndPanel& ends = *dialog.lineEndPanel;
    // All of them, also the nudges of a point whose grid box stays checked.
    SetEnabled({ends.label12, ends.label13, ends.label14, ends.label15, ends.label16, ends.label17,
                ends.check10, ends.check11, ends.combo15, ends.combo16, ends.combo17, ends.combo18},
               checked);
    if (checked) {
        EnterTextEditMode(dialog);
    } else {
        ApplyIdleRule(dialog);
    }
}

void ConnectLineEndPanel(EditDialog& dialog) {
    LineEndPanel& ends = *dialog.lineEndPanel;
    OnToggled(ends.check9, [&dialog](bool checked) { ApplyCheck9Rule(dialog, checked); });
    OnToggled(ends.check10, [&ends](bool checked) {
        SetEnabled({ends.label14, ends.label15, ends.combo15, ends.combo16}, !checked);
    });
    OnToggled(ends.check11, [&ends](bool checked) {
        SetEnabled({ends.label16, ends.label17, ends.combo17, ends.combo18}, !checked);
    });
}

}  // namespace kelo::ui
