#pragma once

#include <QGroupBox>

class QCheckBox;
class QRadioButton;

namespace kelo::ui {

// Frame6, the line panel: connect or join exactly two copied lines.
class LinePanel : public QGroupBox {
  public:
    explicit LinePanel(QWidget* parent);

    QCheckBox* check13{};      // "Ｌｉｎｅ": line mode on
    QRadioButton* option9{};   // "連結": connect
    QRadioButton* option10{};  // "接合": join
    QCheckBox* check14{};      // "始始"
    QCheckBox* check15{};      // "始終"
    QCheckBox* check16{};      // "終始"
    QCheckBox* check17{};      // "終終"
    QCheckBox* check18{};      // "最短": connect by the shortest distance
};

}  // namespace kelo::ui
