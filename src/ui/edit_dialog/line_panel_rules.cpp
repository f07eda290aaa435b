// The line panel's rules: Check13 switches line mode; "連結" and "接合" choose
// the operation, "最短" and the four end pairs choose the ends.

#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "ui/edit_dialog/arc_panel.h"
#include "ui/edit_dialog/common_panel.h"
#include "ui/edit_dialog/controls.h"
#include "ui/edit_dialog/display_panel.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/element_count_panel.h"
#include "ui/edit_dialog/line_end_panel.h"
#include "ui/edit_dialog/line_kind_panel.h"
#include "ui/edit_dialog/line_panel.h"
#include "ui/edit_dialog/panel_rule_parts.h"
#include "ui/edit_dialog/waveform_panel.h"

namespace kelo::ui {
namespace {

// Check14 "始始", Check15 "始終", Check16 "終始", Check17 "終終", in this order.
std::array<QCheckBox*, 4> EndPairs(LinePanel& line) {
    return {line.check14, line.check15, line.check16, line.check17};
}

void ApplyCheck18Rule(LinePanel& line, bool checked) {
    SetEnabled({line.check14, line.check15, line.check16, line.check17}, !checked);
}

// "連結": the shortest-distance box becomes usable again.
void ApplyOption9Rule(LinePanel& line) {
    line.check18->setEnabled(true);
    ApplyCheck18Rule(line, line.check18->isChecked());
}

// "接合": one end pair at most, all four usable, "最短" unused.
void ApplyOption10Rule(LinePanel& line) {
    bool kept = false;
    for (QCheckBox* pair : EndPairs(line)) {
        if (!pair->isChecked()) continue;
        if (kept) pair->setChecked(false);
        kept = true;
    }
    SetEnabled({line.check14, line.check15, line.check16, line.check17}, true);
    line.check18->setEnabled(false);
}

// An end pair changed: with "接合" only that pair stays; the edit button
// needs at least one pair.
void ApplyEndPairRule(EditDialog& dialog, QCheckBox* changed, bool checked) {
    LinePanel& line = *dialog.linePanel;
    if (checked && line.option10->isChecked()) {
        for (QCheckBox* pair : EndPairs(line)) {
            if (pair != changed) pair->setChecked(false);
        }
    }
    bool any = false;
    for (const QCheckBox* pair : EndPairs(line)) any = any || pair->isChecked();
    dialog.command1->setEnabled(any);
}

}  // namespace

void ApplyCheck13Rule(EditDialog& dialog, bool checked) {
    LinePanel& line = *dialog.linePanel;
    if (!checked) {
        // The boxes and options keep their values.
        SetEnabled({line.check14, line.check15, line.check16, line.check17, line.check18,
                    line.option9, line.option10},
                   false);
        ApplyIdleRule(dialog);
        return;
    }
    Clear({dialog.displayPanel->check1, dialog.arcPanel->check6, dialog.commonPanel->check7,
           dialog.lineEndPanel->check9, dialog.waveformPanel->check12,
           dialog.elementCountPanel->check19, dialog.lineKindPanel->check20});
    SetEnabled({line.check14, line.check15, line.check16, line.check17, line.check18, line.option9},
               true);
    SetOptionSelected(line.option9, true);
    line.option10->setEnabled(true);
    dialog.command1->setEnabled(true);
}

void ConnectLinePanel(EditDialog& dialog) {
    LinePanel& line = *dialog.linePanel;
    OnToggled(line.check13, [&dialog](bool checked) { ApplyCheck13Rule(dialog, checked); });
    OnToggled(line.check18, [&line](bool checked) { ApplyCheck18Rule(line, checked); });
    OnToggled(line.option9, [&line](bool selected) {
        if (selected) ApplyOption9Rule(line);
    });
    OnToggled(line.option10, [&line](bool selected) {
        if (selected) ApplyOption10Rule(line);
    });
    for (QCheckBox* pair : EndPairs(line)) {
        OnToggled(pair, [&dialog, pair](bool checked) { ApplyEndPairRule(dialog, pair, checked); });
    }
}

}  // namespace kelo::ui
