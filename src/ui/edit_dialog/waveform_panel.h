#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace kelo::ui {

// Frame5, the waveform panel: the shape to generate and its sizes.
class WaveformPanel : public QGroupBox {
  public:
    explicit WaveformPanel(QWidget* parent);

    QCheckBox* check12{};     // "波形作成": waveform mode on; takes the hidden-mode keys
    QRadioButton* option4{};  // "正弦波"
    QRadioButton* option5{};  // "矩形波"
    QRadioButton* option6{};  // "楕円"
    QRadioButton* option7{};  // "内接多角形"
    QRadioButton* option8{};  // "外接多角形"
    QLineEdit* text4{};
    QLineEdit* text5{};
    QLineEdit* text6{};
    QComboBox* combo25{};  // repetitions
    QComboBox* combo21{};  // resolution
};

}  // namespace kelo::ui
