/*
 * Builds the line panel: the Check13 switch and the two operation options in one row, the four
 * end-pair boxes below it, and the shortest-distance box under those. Their rules are wired in
 * ConnectLinePanel.
 */
#include "ui/edit_dialog/line_panel.h"

#include <QCheckBox>
#include <QRadioButton>

#include "ui/edit_dialog/controls.h"

namespace kelo::ui {

LinePanel::LinePanel(QWidget* parent) : QGroupBox(parent) {
    SetUpFrame(this, "Frame6", {}, "Ｌｉｎｅは２本のみ選択", {4300, 1300, 2750, 850});
    check13 = MakeCheckBox(this, "Check13", "Ｌｉｎｅ", "Ｌｉｎｅとは、ワイヤ／バス／ラインを指す",
                           {100, 50, 1000, 200});
    option9 = MakeOption(this, "Option9", "連結", "Ｌｉｎｅを追加してつなぐ", {1150, 50, 700, 200});
    option10 = MakeOption(this, "Option10", "接合", "平行移動させ接続", {1950, 50, 700, 200});
    // The four end-pair boxes start at 100, 740, 1380 and 2020. Each step of 640 equals the box
    // width, so they touch without overlapping.
    check14 = MakeCheckBox(this, "Check14", "始始", "始点と始点", {100, 330, 640, 200});
    check15 = MakeCheckBox(this, "Check15", "始終", "始点と終点", {740, 330, 640, 200});
    check16 = MakeCheckBox(this, "Check16", "終始", "終点と始点", {1380, 330, 640, 200});
    check17 = MakeCheckBox(this, "Check17", "終終", "終点と終点", {2020, 330, 640, 200});
    check18 = MakeCheckBox(this, "Check18", "最短", "最短距離で連結", {100, 580, 800, 200});
}

}  // namespace kelo::ui
