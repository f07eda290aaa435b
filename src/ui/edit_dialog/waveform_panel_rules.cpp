// The waveform panel's rules: Check12 switches waveform mode; each shape
// option sets the boxes' defaults and tooltips; the boxes are filtered,
// checked against the shape's limits when they lose the focus, and chained
// by Enter; keys on Check12 drive the dialog's hidden mode.

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "edit/waveform_checks.h"
#include "ui/access_code.h"
#include "ui/edit_dialog/arc_panel.h"
#include "ui/edit_dialog/common_panel.h"
#include "ui/edit_dialog/display_panel.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/element_count_panel.h"
#include "ui/edit_dialog/input_filters.h"
#include "ui/edit_dialog/input_hooks.h"
#include "ui/edit_dialog/line_end_panel.h"
#include "ui/edit_dialog/line_kind_panel.h"
#include "ui/edit_dialog/line_panel.h"
#include "ui/edit_dialog/panel_rule_parts.h"
#include "ui/edit_dialog/panel_values.h"
#include "ui/edit_dialog/waveform_panel.h"
#include "ui/virtual_key.h"

namespace kelo::ui {
namespace {

// The tooltip and starting text that one shape gives a box.
struct BoxDefault {
    const char* tooltip;
    const char* text;
};

// What choosing a shape sets: the three boxes' tooltips and texts, and
// whether the resolution (Combo21) and repetition (Combo25) lists are used.
struct ShapeDefaults {
    BoxDefault text4;
    BoxDefault text5;
    BoxDefault text6;
    bool combo21;
    bool combo25;
};

// The defaults are function-local statics built once, so the returned reference stays valid.
// Inscribed and Circumscribed both fall to the default and share kPolygon; ShapeChoice::None would
// land there too, but the shown callers never pass it.
const ShapeDefaults& DefaultsOf(ShapeChoice shape) {
    static const ShapeDefaults kSine{
        {"波高値(10～5000)", "100"}, {"周期(10～5000)", "200"}, {"位相(0～360)", "0"}, true, true};
    // The square wave uses the repetitions but not the resolution; its third box is the high
    // width, with a default of half the period.
    static const ShapeDefaults kSquare{{"波高値(10～5000)", "100"},
                                       {"周期(10～5000)", "100"},
                                       {"Ｈｉｇｈ幅(5～2500)", "50"},
                                       false,
                                       true};
    // The ellipse is the reverse of the square: resolution on, repetitions off.
    static const ShapeDefaults kEllipse{{"Ｘ径(10～5000)", "100"},
                                        {"Ｙ径(10～5000)", "50"},
                                        {"回転角度(0～360)", "0"},
                                        true,
                                        false};
    static const ShapeDefaults kPolygon{
        {"半径(10～5000)", "200"}, {"角数(3～50)", "6"}, {"回転角度(0～360)", "90"}, false, false};
    switch (shape) {
        case ShapeChoice::Sine:
            return kSine;
        case ShapeChoice::Square:
            return kSquare;
        case ShapeChoice::Ellipse:
            return kEllipse;
        default:
            return kPolygon;
    }
}

// The box is enabled here because turning waveform mode off disables all three boxes.
void SetBox(QLineEdit* box, const BoxDefault& value) {
    box->setToolTip(value.tooltip);
    box->setText(value.text);
    box->setEnabled(true);
}

// Overwrites whatever was typed in the three boxes. It runs each time a shape is chosen, and each
// time the mode is switched on with a shape already chosen.
void ApplyShapeChoice(WaveformPanel& wave, ShapeChoice shape) {
    const ShapeDefaults& defaults = DefaultsOf(shape);
    SetBox(wave.text4, defaults.text4);
    SetBox(wave.text5, defaults.text5);
    SetBox(wave.text6, defaults.text6);
    wave.combo21->setEnabled(defaults.combo21);
    wave.combo25->setEnabled(defaults.combo25);
}

// The box lost the focus: its text made numeric and held in the shape's
// limits (Text5 may also lower Text4). Unchanged texts fire nothing.
void CheckBoxOnLeave(WaveformPanel& wave, WaveformBox box) {
    // All values are gathered and the core checks the one box. All three texts are written back,
    // because checking one box may change another.
    const WaveformPanelValues checked = CheckWaveformBox(GatherWaveformPanelValues(wave), box);
    wave.text4->setText(QString::fromStdString(checked.text4));
    wave.text5->setText(QString::fromStdString(checked.text5));
    wave.text6->setText(QString::fromStdString(checked.text6));
    const QString combo25 = QString::fromStdString(checked.combo25);
    // Combo25 is written only when the check changed it, so its edit text is otherwise left
    // untouched.
    if (wave.combo25->currentText() != combo25) wave.combo25->setEditText(combo25);
}

// Enter in Text6: the box that the shape uses next.
QWidget* Text6EnterTarget(EditDialog& dialog) {
    // The square wave goes on to its repetitions. The polygons use neither list, so focus jumps to
    // Command1. The sine, the ellipse and no shape at all go to the resolution list.
    const WaveformPanel& wave = *dialog.waveformPanel;
    if (wave.option5->isChecked()) return wave.combo25;
    if (wave.option7->isChecked() || wave.option8->isChecked()) return dialog.command1;
    return wave.combo21;
}

// The target is asked for when Enter is pressed, so it follows the shape chosen at that moment.
// Enter is consumed; any other key returns false and reaches the combo box.
void InstallEnterOnly(QComboBox* box, std::function<QWidget*()> target) {
    OnKeyPress(box, [target = std::move(target)](QKeyEvent& event) {
        if (TypedCharacter(event) != kEnterCode) return false;
        MoveFocusTo(target());
        return true;
    });
}

}  // namespace

// Checking the mode hands the other panels' mode boxes to Clear and enables the options. The shape
// defaults, which enable the boxes and lists, are applied only if an option is already chosen;
// otherwise their state is left as it is. Unchecking disables every waveform control and leaves
// Command1 to the idle rule.
void ApplyCheck12Rule(EditDialog& dialog, bool checked) {
    WaveformPanel& wave = *dialog.waveformPanel;
    if (checked) {
        Clear({dialog.displayPanel->check1, dialog.arcPanel->check6, dialog.commonPanel->check7,
               dialog.lineEndPanel->check9, dialog.linePanel->check13,
               dialog.elementCountPanel->check19, dialog.lineKindPanel->check20});
        SetEnabled({wave.option4, wave.option5, wave.option6, wave.option7, wave.option8}, true);
        const ShapeChoice shape = GatherWaveformPanelValues(wave).shape;
        if (shape != ShapeChoice::None) ApplyShapeChoice(wave, shape);
        dialog.command1->setText("作成");
        dialog.command1->setEnabled(true);
        return;
    }
    SetEnabled({wave.option4, wave.option5, wave.option6, wave.option7, wave.option8, wave.combo21,
                wave.combo25, wave.text4, wave.text5, wave.text6},
               false);
    dialog.command1->setText("編集");
    ApplyIdleRule(dialog);
}

void ConnectWaveformPanel(EditDialog& dialog, HiddenMode& editHiddenMode) {
    WaveformPanel& wave = *dialog.waveformPanel;
    // Toggled fires in both directions, so the rule also runs on unchecking.
    OnToggled(wave.check12, [&dialog](bool checked) { ApplyCheck12Rule(dialog, checked); });
    const struct {
        QRadioButton* option;
        ShapeChoice shape;
    } options[] = {{wave.option4, ShapeChoice::Sine},
                   {wave.option5, ShapeChoice::Square},
                   {wave.option6, ShapeChoice::Ellipse},
                   {wave.option7, ShapeChoice::Inscribed},
                   {wave.option8, ShapeChoice::Circumscribed}};
    for (const auto& [option, shape] : options) {
        // An option also fires toggled when it is deselected, so only the newly selected one
        // applies its defaults. The panel is captured by reference and must outlive these
        // connections.
        OnToggled(option, [&wave, shape](bool selected) {
            if (selected) ApplyShapeChoice(wave, shape);
        });
    }

    // Enter chains Text4 to Text5 to Text6, and then goes to a target chosen by shape.
    InstallNumberBoxFilter(wave.text4, [&wave] { return wave.text5; });
    InstallNumberBoxFilter(wave.text5, [&wave] { return wave.text6; });
    InstallNumberBoxFilter(wave.text6, [&dialog] { return Text6EnterTarget(dialog); });
    // The ellipse uses no repetitions, so Enter in the resolution list goes straight to Command1.
    InstallEnterOnly(wave.combo21, [&dialog]() -> QWidget* {
        if (dialog.waveformPanel->option6->isChecked()) return dialog.command1;
        return dialog.waveformPanel->combo25;
    });
    InstallEnterOnly(wave.combo25, [&dialog] { return dialog.command1; });

    const struct {
        QWidget* control;
        WaveformBox box;
    } checkedBoxes[] = {{wave.text4, WaveformBox::Text4},
                        {wave.text5, WaveformBox::Text5},
                        {wave.text6, WaveformBox::Text6},
                        {wave.combo25, WaveformBox::Combo25}};
    for (const auto& [control, box] : checkedBoxes) {
        // Each box is checked when it loses focus. FocusWatcher skips losses to another window or
        // a popup, so opening a list does not trigger the check.
        OnFocusLost(control, [&wave, box] { CheckBoxOnLeave(wave, box); });
    }

    // Every key pressed on Check12 is fed to the hidden-mode code, with the keypad flag telling
    // keypad keys apart. Returning false lets the check box still handle the key.
    OnKeyPress(wave.check12, [&editHiddenMode](QKeyEvent& event) {
        const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
        FeedAccessKey(editHiddenMode, VirtualKeyCode(event.key(), keypad));
        return false;
    });
}

}  // namespace kelo::ui
