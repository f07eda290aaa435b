#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;

namespace kelo::ui {

// Frame8, the line kind panel: lines, wires and buses into one another.
class LineKindPanel : public QGroupBox {
  public:
    explicit LineKindPanel(QWidget* parent);

    QCheckBox* check20{};  // "Ｌｉｎｅ変換": the line kind conversion on
    QLabel* label18{};     // "ライン"
    QLabel* label20{};     // arrow
    QComboBox* combo19{};  // new kind for lines
    QLabel* label19{};     // "ワイヤ"
    QLabel* label23{};     // arrow
    QComboBox* combo20{};  // new kind for wires
    QLabel* label21{};     // "バス"
    QLabel* label22{};     // arrow
    QComboBox* combo22{};  // new kind for buses
};

}  // namespace kelo::ui
