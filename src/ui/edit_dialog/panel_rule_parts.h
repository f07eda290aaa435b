#pragma once

// What the panels' rule files share, and the rules each of them offers.

#include <QCheckBox>
#include <QObject>
#include <initializer_list>

class QWidget;

namespace kelo::ui {

class EditDialog;
class MainWindowLink;
struct HiddenMode;

// Enables or disables the controls.
void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled);

// Sets check boxes unchecked (each change runs that box's rule).
void Clear(std::initializer_list<QCheckBox*> boxes);

// A panel check box became unchecked: with none of the eight panel check
// boxes checked, the edit button is disabled.
void ApplyIdleRule(EditDialog& dialog);

// A text-edit panel switched on: the edit button enabled, Check12 and
// Check13 cleared.
void EnterTextEditMode(EditDialog& dialog);

// Runs `rule(checked)` whenever the box's value changes.
template <typename Rule>
void OnToggled(QAbstractButton* box, Rule rule) {
    QObject::connect(box, &QAbstractButton::toggled, box, rule);
}

// The panels' rules: each Apply…Rule runs a check box's rule for a value;
// each Connect… wires a panel's rules, filters and validators.
void ApplyCheck1Rule(EditDialog& dialog, bool checked);
void ApplyCheck6Rule(EditDialog& dialog, bool checked);
void ApplyCheck7Rule(EditDialog& dialog, bool checked);
void ApplyCheck9Rule(EditDialog& dialog, bool checked);
void ApplyCheck12Rule(EditDialog& dialog, bool checked);
void ApplyCheck13Rule(EditDialog& dialog, bool checked);
void ApplyCheck19Rule(EditDialog& dialog, bool checked);
void ApplyCheck20Rule(EditDialog& dialog, bool checked);

void ConnectArcPanel(EditDialog& dialog);
void ConnectCommonPanel(EditDialog& dialog);
void ConnectDisplayPanel(EditDialog& dialog);
void ConnectLineEndPanel(EditDialog& dialog);
void ConnectElementCountPanel(EditDialog& dialog);
void ConnectLineKindPanel(EditDialog& dialog);
void ConnectLinePanel(EditDialog& dialog);
void ConnectWaveformPanel(EditDialog& dialog, HiddenMode& editHiddenMode);
void ConnectDangerPanel(EditDialog& dialog, MainWindowLink* mainWindow);

}  // namespace kelo::ui
