#pragma once

#include <string>
#include <variant>
#include <vector>

#include "edit/edit_panels.h"
#include "edit/line_panel.h"
#include "edit/waveform_panel.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace kelo {
struct SettingsAssignment;
}

namespace kelo::ui {

class EditDialog;
class LinePanel;
class WaveformPanel;

// One control of a text-edit panel tied to the field of EditPanelValues that
// holds its value: a check box or option to a flag, a box to a text.
struct ValueBinding {
    std::variant<bool*, std::string*> field;
    std::variant<QCheckBox*, QRadioButton*, QLineEdit*, QComboBox*> control;
};

// Every control whose value the text edits read (and the settings file
// keeps), each tied to its field in `values`. The one place that pairs the
// dialog's controls with the core's value fields.
[[nodiscard]] std::vector<ValueBinding> BindEditPanelValues(const EditDialog& dialog,
                                                            EditPanelValues& values);

// The text-edit panels' values as the controls hold them now.
[[nodiscard]] EditPanelValues GatherEditPanelValues(const EditDialog& dialog);

// Sets the control of a settings line to the assignment's value from code,
// so that its rule or change validator runs as for any change.
void ApplySettingsAssignment(const EditDialog& dialog, const SettingsAssignment& assignment);

// The line panel's and the waveform panel's values as their controls hold them.
[[nodiscard]] LinePanelValues GatherLinePanelValues(const LinePanel& panel);
[[nodiscard]] WaveformPanelValues GatherWaveformPanelValues(const WaveformPanel& panel);

// Sets the text of one waveform box from code (its handlers run).
void SetWaveformBoxText(const WaveformPanel& panel, WaveformBox box, const std::string& text);

}  // namespace kelo::ui
