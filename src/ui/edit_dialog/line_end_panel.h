#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;

namespace kelo::ui {

// Frame4, the line end-point panel: nudge or snap the ends of loose lines;
// the start point on the left, the end point on the right.
class LineEndPanel : public QGroupBox {
  public:
    explicit LineEndPanel(QWidget* parent);

    QCheckBox* check9{};   // "ライン端点": the line end-point edit on
    QLabel* label12{};     // "始点"
    QCheckBox* check10{};  // start point grid
    QLabel* label14{};
    QComboBox* combo15{};  // start X nudge
    QLabel* label15{};
    QComboBox* combo16{};  // start Y nudge
    QLabel* label13{};     // "終点"
    QCheckBox* check11{};  // end point grid
    QLabel* label16{};
    QComboBox* combo17{};  // end X nudge
    QLabel* label17{};
    QComboBox* combo18{};  // end Y nudge
};

}  // namespace kelo::ui
