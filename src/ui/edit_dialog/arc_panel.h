#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kelo::ui {

// Frame1, the arc panel: new angles, radius, style and arrows of arcs, and
// their snap to the grid.
class ArcPanel : public QGroupBox {
  public:
    explicit ArcPanel(QWidget* parent);

    QCheckBox* check6{};  // "円編集": the arc edit on
    QCheckBox* check2{};  // grid snap on
    QLabel* label1{};
    QLineEdit* text1{};  // start angle
    QRadioButton* option1{};
    QLabel* label2{};
    QLineEdit* text2{};  // end angle
    QRadioButton* option2{};
    QLabel* label3{};
    QLineEdit* text3{};  // radius
    QRadioButton* option3{};
    QLabel* label4{};
    QComboBox* combo1{};  // line style
    QLabel* label10{};
    QComboBox* combo13{};  // start arrow
    QLabel* label11{};
    QComboBox* combo14{};  // end arrow
};

}  // namespace kelo::ui
