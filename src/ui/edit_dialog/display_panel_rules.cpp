// The display panel's rules: Check1 switches the panel; the placement and
// rotation lists are filtered; Enter runs the ring through the rows.

#include <QComboBox>
#include <QLabel>

#include "ui/edit_dialog/choice_lists.h"
#include "ui/edit_dialog/display_panel.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/input_hooks.h"
#include "ui/edit_dialog/panel_rule_parts.h"

namespace kelo::ui {

// Enables or disables all fifteen row controls together; Check1 is not in the list, so it stays
// usable. When checked, the dialog enters text edit mode; when unchecked, the idle rule runs.
void ApplyCheck1Rule(EditDialog& dialog, bool checked) {
    DisplayPanel& display = *dialog.displayPanel;
    SetEnabled({display.label7, display.label8, display.label9, display.combo4, display.combo5,
                display.combo6, display.combo7, display.combo8, display.combo9, display.combo10,
                display.combo11, display.combo12, display.check3, display.check4, display.check5},
               checked);
    if (checked) {
        EnterTextEditMode(dialog);
    } else {
        ApplyIdleRule(dialog);
    }
}

// Connects the panel's rules once per dialog. Check1's toggle runs ApplyCheck1Rule. Each of the
// nine combo boxes gets the key filter and a validator against its own list. The three grid check
// boxes get the Enter key so the ring passes through them.
void ConnectDisplayPanel(EditDialog& dialog) {
    DisplayPanel& display = *dialog.displayPanel;
    OnToggled(display.check1, [&dialog](bool checked) { ApplyCheck1Rule(dialog, checked); });
    // Pairs each box with the list it was filled from, so the validator empties any text that is
    // not one of that list's items.
    const struct {
        QComboBox* box;
        std::span<const std::string_view> items;
    } choices[] = {
        {display.combo4, kHorizontalItems}, {display.combo5, kHorizontalItems},
        {display.combo6, kHorizontalItems}, {display.combo7, kVerticalItems},
        {display.combo8, kVerticalItems},   {display.combo9, kVerticalItems},
        {display.combo10, kRotationItems},  {display.combo11, kRotationItems},
        {display.combo12, kRotationItems},
    };
    for (const auto& choice : choices) {
        InstallChoiceBoxFilter(choice.box);
        InstallChoiceValidator(choice.box, choice.items);
    }
    for (QWidget* grid : {display.check3, display.check4, display.check5}) {
        InstallEnterChainKey(grid);
    }
}

}  // namespace kelo::ui
