/*
 * Builds the line end-point panel: the Check9 switch on top, then a start-point column on the left
 * and an end-point column on the right, each with a grid check box and X and Y nudge combo boxes,
 * split by an etched vertical divider. Only layout, texts and fonts are set here.
 * ConnectLineEndPanel wires the enabling and disabling of these controls.
 */
#include "ui/edit_dialog/line_end_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include "ui/edit_dialog/choice_lists.h"
#include "ui/edit_dialog/controls.h"

namespace kelo::ui {

LineEndPanel::LineEndPanel(QWidget* parent) : QGroupBox(parent) {
    SetUpFrame(this, "Frame4", {}, {}, {4300, 100, 2750, 1200});
    const QString selected = "選択されたものを";
    // Both grid check boxes get this font after they are made, in place of the one MakeCheckBox
    // gave them.
    const QFont gridFont = ProportionalGothicFont(9);
    check9 =
        MakeCheckBox(this, "Check9", "ライン端点", "部品化されていないもの", {100, 50, 1200, 200});
    label12 = MakeLabel(this, "Label12", "始点", {}, {100, 300, 400, 200});
    check10 = MakeCheckBox(this, "Check10", "ｸﾞﾘｯﾄﾞ", {}, {550, 300, 800, 200});
    check10->setFont(gridFont);
    label14 = MakeLabel(this, "Label14", "Ｘ微動", selected, {100, 600, 550, 200});
    // All four nudge boxes share the kNudgeItems list and the "0" argument.
    combo15 = MakeComboBox(this, "Combo15", ListItems(kNudgeItems), "0", {}, {760, 540, 550, 300});
    label15 = MakeLabel(this, "Label15", "Ｙ微動", selected, {100, 900, 550, 200});
    combo16 = MakeComboBox(this, "Combo16", ListItems(kNudgeItems), "0", {}, {760, 840, 550, 300});
    label13 = MakeLabel(this, "Label13", "終点", {}, {1450, 300, 400, 200});
    check11 = MakeCheckBox(this, "Check11", "ｸﾞﾘｯﾄﾞ", {}, {1900, 270, 800, 200});
    check11->setFont(gridFont);
    label16 = MakeLabel(this, "Label16", "Ｘ微動", {}, {1450, 600, 550, 200});
    combo17 = MakeComboBox(this, "Combo17", ListItems(kNudgeItems), "0", {}, {2110, 540, 550, 300});
    label17 = MakeLabel(this, "Label17", "Ｙ微動", {}, {1450, 900, 550, 200});
    combo18 = MakeComboBox(this, "Combo18", ListItems(kNudgeItems), "0", {}, {2110, 840, 550, 300});

    // The etched divider between the two halves: a shadow line at 1400 and a
    // light one at 1405, from 300 to 1100.
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    // The width is 2 pixels and is not converted from twips, so the shadow and light lines stay
    // one pixel each at any scale. The height of 800 twips runs from the top at 300 down to 1100.
    divider->setGeometry(TwipsToPixels(1400), TwipsToPixels(300), 2, TwipsToPixels(800));
}

}  // namespace kelo::ui
