// The arc panel's rules: Check6 switches the panel, Check2 the grid options;
// the angle and radius boxes and the style and arrow lists are filtered.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/edit_dialog/arc_panel.h"
#include "ui/edit_dialog/choice_lists.h"
#include "ui/edit_dialog/controls.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/input_filters.h"
#include "ui/edit_dialog/input_hooks.h"
#include "ui/edit_dialog/panel_rule_parts.h"

namespace kelo::ui {
namespace {

// Uses SetOptionSelected so that the selected button of the exclusive group can be deselected too.
void DeselectGridOptions(ArcPanel& arc) {
    for (QRadioButton* option : {arc.option1, arc.option2, arc.option3}) {
        SetOptionSelected(option, false);
    }
}

// Checking Check2 enables the three options without selecting any; unchecking it disables and
// deselects them.
void ApplyCheck2Rule(ArcPanel& arc, bool checked) {
    SetEnabled({arc.option1, arc.option2, arc.option3}, checked);
    if (!checked) DeselectGridOptions(arc);
}

}  // namespace

// Check6 switches every arc input except the snap options, so turning it on enables Check2 but
// leaves the options waiting for Check2's own toggle.
void ApplyCheck6Rule(EditDialog& dialog, bool checked) {
    ArcPanel& arc = *dialog.arcPanel;
    SetEnabled({arc.text1, arc.text2, arc.text3, arc.label1, arc.label2, arc.label3, arc.label4,
                arc.label10, arc.label11, arc.combo1, arc.combo13, arc.combo14, arc.check2},
               checked);
    if (checked) {
        EnterTextEditMode(dialog);
        return;
    }
    // The options are disabled and deselected directly here, not left to the Check2 rule.
    SetEnabled({arc.option1, arc.option2, arc.option3}, false);
    Clear({arc.check2});
    DeselectGridOptions(arc);
    // The idle rule runs last, after the panel has been cleared.
    ApplyIdleRule(dialog);
}

void ConnectArcPanel(EditDialog& dialog) {
    ArcPanel& arc = *dialog.arcPanel;
    // The lambdas hold the dialog and the panel by reference, so both must outlive these
    // connections.
    OnToggled(arc.check6, [&dialog](bool checked) { ApplyCheck6Rule(dialog, checked); });
    OnToggled(arc.check2, [&arc](bool checked) { ApplyCheck2Rule(arc, checked); });

    for (QLineEdit* box : {arc.text1, arc.text2, arc.text3}) {
        // Enter in each box goes to the control that EnterChainTarget picks for that box.
        InstallNumberBoxFilter(box, [box] { return EnterChainTarget(box); });
    }
    InstallTextValidator(arc.text1, IsAngleText);
    InstallTextValidator(arc.text2, IsAngleText);
    InstallTextValidator(arc.text3, IsRadiusText);
    QLineEdit* text3 = arc.text3;
    // When the radius box loses focus, its text is replaced by what RadiusTextOnLeave returns for
    // its UTF-8 text.
    OnFocusLost(text3, [text3] {
        text3->setText(QString::fromStdString(RadiusTextOnLeave(Utf8(text3->text()))));
    });

    // The lists are validated against the same item tables that the settings reader uses for these
    // rows.
    for (QComboBox* box : {arc.combo1, arc.combo13, arc.combo14}) InstallChoiceBoxFilter(box);
    InstallChoiceValidator(arc.combo1, kArcStyleItems);
    InstallChoiceValidator(arc.combo13, kArrowItems);
    InstallChoiceValidator(arc.combo14, kArrowItems);
}

}  // namespace kelo::ui
