#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;

namespace kelo::ui {

// Frame3, the display panel: placement, rotation and grid snap of the Ref,
// Val and Name texts, one row each.
class DisplayPanel : public QGroupBox {
  public:
    explicit DisplayPanel(QWidget* parent);

    QCheckBox* check1{};  // "表示編集": the display edit on
    // Rows Ref, Val, Name: label, horizontal and vertical placement, rotation,
    // grid snap.
    QLabel* label7{};
    QComboBox* combo4{};
    QComboBox* combo7{};
    QComboBox* combo10{};
    QCheckBox* check3{};
    QLabel* label8{};
    QComboBox* combo5{};
    QComboBox* combo8{};
    QComboBox* combo11{};
    QCheckBox* check4{};
    QLabel* label9{};
    QComboBox* combo6{};
    QComboBox* combo9{};
    QComboBox* combo12{};
    QCheckBox* check5{};
};

}  // namespace kelo::ui
