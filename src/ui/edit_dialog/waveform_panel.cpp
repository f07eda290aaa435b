/*
 * Builds Frame5, the waveform group box: a mode check box, five shape options, three number boxes
 * and two lists. Each comes from a shared helper given its object name, caption or starting text,
 * optional tooltip and geometry. No behaviour is wired here; ConnectWaveformPanel adds the rules.
 */
#include "ui/edit_dialog/waveform_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/edit_dialog/controls.h"

namespace kelo::ui {

WaveformPanel::WaveformPanel(QWidget* parent) : QGroupBox(parent) {
    SetUpFrame(this, "Frame5", {}, "波形はラインをつなぎ合せています。多用注意！ ",
               {4300, 2150, 2750, 1500});
    check12 = MakeCheckBox(this, "Check12", "波形作成", {}, {100, 50, 1100, 200});
    option4 = MakeOption(this, "Option4", "正弦波", {}, {100, 320, 850, 200});
    option5 = MakeOption(this, "Option5", "矩形波", {}, {1000, 320, 850, 200});
    option6 = MakeOption(this, "Option6", "楕円", {}, {1900, 320, 750, 200});
    option7 = MakeOption(this, "Option7", "内接多角形", "円の内側に接する", {100, 580, 1250, 200});
    option8 = MakeOption(this, "Option8", "外接多角形", "円の外側に接する", {1400, 580, 1250, 200});
    text4 = MakeTextBox(this, "Text4", 4, "100", "Ｘ径", {100, 850, 750, 300});
    text5 = MakeTextBox(this, "Text5", 4, "50", "Ｙ径", {950, 850, 750, 300});
    text6 = MakeTextBox(this, "Text6", 4, "0", "回転角度", {1800, 850, 750, 300});
    // The repetitions list starts at its first entry.
    combo25 = MakeComboBox(this, "Combo25", {"5", "10", "15", "20"}, "5", "繰返し：周期の数",
                           {100, 1150, 1100, 300});
    // The resolution list starts at its middle entry.
    combo21 =
        MakeComboBox(this, "Combo21", {"高", "中", "低"}, "中", "分解能", {1300, 1150, 1100, 300});
}

}  // namespace kelo::ui
