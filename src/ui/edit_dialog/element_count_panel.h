#pragma once

#include <QGroupBox>

class QCheckBox;
class QLineEdit;

namespace kelo::ui {

// Frame7, the element count panel: the same count and total for every part.
class ElementCountPanel : public QGroupBox {
  public:
    explicit ElementCountPanel(QWidget* parent);

    QCheckBox* check19{};  // "素子数値": the element count edit on
    QLineEdit* text7{};    // element count
    QLineEdit* text8{};    // element total
};

}  // namespace kelo::ui
