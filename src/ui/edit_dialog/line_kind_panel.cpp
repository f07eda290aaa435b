/*
 * Builds the line kind panel: the Check20 switch and three rows for lines, wires and buses. Each
 * row has a label, a bold centred arrow and a combo box filled from its own target list. Layout
 * only; the filters and validators come from ConnectLineKindPanel.
 */
#include "ui/edit_dialog/line_kind_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "ui/edit_dialog/choice_lists.h"
#include "ui/edit_dialog/controls.h"

namespace kelo::ui {

namespace {

// Only the top varies, so every arrow sits in one column at left 1225. That column lies between
// the row labels at 500 and the boxes at 1550, and each arrow lines up with the top of its row's
// label.
QLabel* MakeArrow(QWidget* parent, const char* name, int top) {
    QLabel* arrow = MakeLabel(parent, name, "→", {}, {1225, top, 300, 200});
    QFont font = GothicFont(9.75);
    font.setBold(true);
    arrow->setFont(font);
    arrow->setAlignment(Qt::AlignCenter);
    return arrow;
}

}  // namespace

LineKindPanel::LineKindPanel(QWidget* parent) : QGroupBox(parent) {
    SetUpFrame(this, "Frame8", {}, "この変換は上記ライン端点の編集後実施されます。",
               {4300, 3650, 2750, 1300});
    check20 = MakeCheckBox(this, "Check20", "Ｌｉｎｅ変換", {}, {100, 50, 1400, 200});
    label18 = MakeLabel(this, "Label18", "ライン", {}, {500, 400, 600, 200});
    label20 = MakeArrow(this, "Label20", 400);
    // Unlike the nudge boxes, the kind boxes get no fourth argument. Only the line row's box gets
    // the fifth one.
    combo19 = MakeComboBox(this, "Combo19", ListItems(kLineTargetItems), {},
                           "BackSpaceで空欄にできます", {1550, 350, 1000, 300});
    label19 = MakeLabel(this, "Label19", "ワイヤ", {}, {500, 700, 600, 200});
    label23 = MakeArrow(this, "Label23", 700);
    combo20 =
        MakeComboBox(this, "Combo20", ListItems(kWireTargetItems), {}, {}, {1550, 650, 1000, 300});
    label21 = MakeLabel(this, "Label21", "バス", {}, {500, 1000, 600, 200});
    label22 = MakeArrow(this, "Label22", 1000);
    combo22 =
        MakeComboBox(this, "Combo22", ListItems(kBusTargetItems), {}, {}, {1550, 950, 1000, 300});
}

}  // namespace kelo::ui
