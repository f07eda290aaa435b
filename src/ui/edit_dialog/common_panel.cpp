/*
 * Builds the common edit panel, Frame2. It holds the Check7 switch, X and Y nudge lists whose text
 * starts as "0", and the Check8 box that strips fonts. Each control is named and placed in twips
 * by the controls helpers. Unlike the arc panel, it sets no font of its own.
 */
#include "ui/edit_dialog/common_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "ui/edit_dialog/choice_lists.h"
#include "ui/edit_dialog/controls.h"

namespace kelo::ui {

CommonPanel::CommonPanel(QWidget* parent) : QGroupBox(parent) {
    SetUpFrame(this, "Frame2", {}, {}, {2500, 100, 1700, 1200});
    const QString selected = "選択されたものを";
    check7 = MakeCheckBox(this, "Check7", "共通編集", "あらゆるパーツ", {100, 50, 1100, 200});
    label5 = MakeLabel(this, "Label5", "Ｘ微動", selected, {100, 300, 600, 200});
    combo2 = MakeComboBox(this, "Combo2", ListItems(kNudgeItems), "0", {}, {900, 250, 550, 300});
    label6 = MakeLabel(this, "Label6", "Ｙ微動", selected, {100, 600, 600, 200});
    combo3 = MakeComboBox(this, "Combo3", ListItems(kNudgeItems), "0", {}, {900, 550, 550, 300});
    check8 =
        MakeCheckBox(this, "Check8", "フォント外す",
                     "部品名や文字などで指定されているフォントを外す！", {100, 900, 1400, 200});
}

}  // namespace kelo::ui
