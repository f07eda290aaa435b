#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;

namespace kelo::ui {

// Frame2, the common edit panel: nudge everything in X and Y, strip fonts.
class CommonPanel : public QGroupBox {
  public:
    explicit CommonPanel(QWidget* parent);

    QCheckBox* check7{};  // "共通編集": the common edit on
    QLabel* label5{};
    QComboBox* combo2{};  // X nudge
    QLabel* label6{};
    QComboBox* combo3{};  // Y nudge
    QCheckBox* check8{};  // "フォント外す"
};

}  // namespace kelo::ui
