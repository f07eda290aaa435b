/*
 * Builds the arc panel, the group box named Frame1. It holds the arc-edit and grid-snap check
 * boxes, and three labelled boxes for start angle, end angle and radius, each beside a snap
 * option. It also holds three lists for the line style and the two arrows. Every control is made
 * through the controls helpers, which name it and place it in twips within the frame. The rules
 * that make the controls react are attached separately by ConnectArcPanel.
 */
#include "ui/edit_dialog/arc_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/edit_dialog/choice_lists.h"
#include "ui/edit_dialog/controls.h"

namespace kelo::ui {

ArcPanel::ArcPanel(QWidget* parent) : QGroupBox(parent) {
    SetUpFrame(this, "Frame1", {}, {}, {100, 100, 2300, 2150});
    // The controls created below inherit this font from the frame.
    setFont(ProportionalGothicFont(9));
    const QString keep = "無記入は現状維持";
    const QString angle = "0～360°";
    // The arrow list is built once and given to both arrow boxes.
    const QStringList arrows = ListItems(kArrowItems);
    check6 = MakeCheckBox(this, "Check6", "円編集", "部品の中の円弧も！", {100, 50, 850, 200});
    check2 = MakeCheckBox(this, "Check2", {}, "始点終点中心点をグリッドに合せる！",
                          {1900, 50, 200, 200});
    label1 = MakeLabel(this, "Label1", "始点", keep, {150, 300, 800, 300});
    // A maximum of 3 characters fits "360", the largest angle the tooltip names; the radius box's
    // 4 fits "5000".
    text1 = MakeTextBox(this, "Text1", 3, {}, angle, {900, 240, 790, 300});
    option1 = MakeOption(this, "Option1", {}, "始点をグリッドに合せる。", {1900, 300, 200, 200});
    label2 = MakeLabel(this, "Label2", "終点", keep, {150, 600, 800, 300});
    text2 = MakeTextBox(this, "Text2", 3, {}, angle, {900, 540, 790, 300});
    option2 = MakeOption(this, "Option2", {}, "終点をグリッドに合せる。", {1900, 600, 200, 200});
    label3 = MakeLabel(this, "Label3", "半径", keep, {150, 900, 800, 300});
    text3 = MakeTextBox(this, "Text3", 4, {}, "10～5000", {900, 840, 790, 300});
    option3 =
        MakeOption(this, "Option3", {}, "中心点をグリッドにあわせる。", {1900, 900, 200, 200});
    label4 = MakeLabel(this, "Label4", "線種", {}, {150, 1200, 800, 300});
    // With an empty text the box starts showing no item, even though the list has entries.
    combo1 =
        MakeComboBox(this, "Combo1", ListItems(kArcStyleItems), {}, {}, {900, 1140, 1050, 300});
    label10 = MakeLabel(this, "Label10", "始点矢印", {}, {150, 1500, 800, 300});
    combo13 = MakeComboBox(this, "Combo13", arrows, {}, {}, {900, 1440, 1050, 300});
    label11 = MakeLabel(this, "Label11", "終点矢印", {}, {150, 1800, 800, 300});
    combo14 = MakeComboBox(this, "Combo14", arrows, {}, {}, {900, 1740, 1050, 300});
}

}  // namespace kelo::ui
