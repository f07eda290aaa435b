/*
 * Builds Frame3, the display panel: the Check1 switch over three identical rows for Ref, Val and
 * Name. Each row has a caption label, horizontal and vertical placement lists, a rotation list and
 * a grid snap check box. The kRows table supplies each row's object names, captions and top. The
 * constructor loops over the table and stores each new control through arrays of pointers to the
 * header's members, so row 0 fills label7, combo4, combo7, combo10 and check3.
 */
#include "ui/edit_dialog/display_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <array>
#include <initializer_list>

#include "ui/edit_dialog/choice_lists.h"
#include "ui/edit_dialog/controls.h"

namespace kelo::ui {

namespace {

// One row's object names and literal captions, plus its top in twips; every other coordinate is
// shared by all rows.
struct RowLayout {
    const char* label;
    const char* caption;
    const char* tooltip;
    const char* horizontal;
    const char* vertical;
    const char* rotation;
    const char* grid;
    int top;  // of the label and the grid box; the combo boxes stand 60 higher
};

// The rows stand 350 twips apart, at tops 300, 650 and 1000.
constexpr std::array<RowLayout, 3> kRows{{
    {"Label7", "Ｒｅｆ", "部品のＲｅｆ", "Combo4", "Combo7", "Combo10", "Check3", 300},
    {"Label8", "Ｖａｌ", "部品のＶａｌ", "Combo5", "Combo8", "Combo11", "Check4", 650},
    {"Label9", "Ｎａｍｅ", "部品のＮａｍｅ（ＰｉｎＮａｍｅ除く）とワイヤ名などの文字", "Combo6",
     "Combo9", "Combo12", "Check5", 1000},
}};

}  // namespace

DisplayPanel::DisplayPanel(QWidget* parent) : QGroupBox(parent) {
    SetUpFrame(this, "Frame3", {}, {}, {100, 2250, 4100, 1400});
    check1 = MakeCheckBox(this, "Check1", "表示編集", "部品のＲｅｆなどの表示位置",
                          {100, 50, 1100, 200});
    // Pointers to the member pointers, indexed like kRows, let one loop assign every row's
    // members.
    QLabel** labels[] = {&label7, &label8, &label9};
    QComboBox** horizontals[] = {&combo4, &combo5, &combo6};
    QComboBox** verticals[] = {&combo7, &combo8, &combo9};
    QComboBox** rotations[] = {&combo10, &combo11, &combo12};
    QCheckBox** grids[] = {&check3, &check4, &check5};
    const QFont rowFont = ProportionalGothicFont(9);
    const QString placement = "文字基準位置";
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const RowLayout& row = kRows[i];
        // The boxes are 300 high and the label 200, so raising the boxes by 60 lines up their
        // middles: the Ref label sits at 300 and its boxes at 240.
        const int boxTop = row.top - 60;
        *labels[i] = MakeLabel(this, row.label, QString::fromUtf8(row.caption),
                               QString::fromUtf8(row.tooltip), {100, row.top, 600, 200});
        *horizontals[i] = MakeComboBox(this, row.horizontal, ListItems(kHorizontalItems), {},
                                       placement, {700, boxTop, 850, 300});
        *verticals[i] = MakeComboBox(this, row.vertical, ListItems(kVerticalItems), {}, placement,
                                     {1600, boxTop, 850, 300});
        *rotations[i] = MakeComboBox(this, row.rotation, ListItems(kRotationItems), {}, "文字回転",
                                     {2500, boxTop, 650, 300});
        *grids[i] =
            MakeCheckBox(this, row.grid, "ｸﾞﾘｯﾄﾞ", "グリッドに合せる", {3200, row.top, 800, 200});
        // Set after creation, so these fifteen row controls take the proportional font, while
        // Check1 keeps the font it inherits.
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 *labels[i], *horizontals[i], *verticals[i], *rotations[i], *grids[i]}) {
            widget->setFont(rowFont);
        }
    }
}

}  // namespace kelo::ui
