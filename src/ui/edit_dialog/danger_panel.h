#pragma once

#include <QGroupBox>

class QCheckBox;

namespace kelo::ui {

// Frame9, the dangerous option panel: the range check release that the main
// window reads. Unchecked at every creation of the dialog; never saved.
class DangerPanel : public QGroupBox {
  public:
    explicit DangerPanel(QWidget* parent);

    QCheckBox* check21{};  // "範囲外チェック解除"
};

}  // namespace kelo::ui
