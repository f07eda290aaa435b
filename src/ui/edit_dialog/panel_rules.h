#pragma once

namespace kelo::ui {

class EditDialog;
class MainWindowLink;
struct HiddenMode;

// Connects the rules of every panel of the dialog: the check boxes' rules
// (run on every change of their value, also from code), the key filters,
// change validators, lose-focus rewrites, Enter chains and the waveform
// panel's hidden-mode keys. `editHiddenMode` and `mainWindow` outlive the
// dialog; `mainWindow` may be null (no factor box to reset).
void ConnectPanelRules(EditDialog& dialog, HiddenMode& editHiddenMode, MainWindowLink* mainWindow);

// Runs the rules of Check1, Check6, Check7, Check9, Check12, Check13, Check19
// and Check20, in this order, each for its check box's present value.
void ApplyPanelRules(EditDialog& dialog);

}  // namespace kelo::ui
