#pragma once

namespace kelo::ui {

// What the main window asks of the edit dialog. The dialog is created on
// first demand and destroyed when it closes; this link outlives it.
class EditDialogLink {
  public:
    virtual ~EditDialogLink() = default;
    // Check21 "範囲外チェック解除"; reading it while the dialog does not exist
    // creates the dialog, hidden, with its full start-up.
    [[nodiscard]] virtual bool ReadRangeReleaseCheck() = 0;
    // "危険": shows the dialog (not modal), creating it first if needed.
    virtual void Show() = 0;
    // The main window is closing: close the dialog if it exists (it saves its
    // settings and puts the main window back).
    virtual void CloseIfOpen() = 0;
};

}  // namespace kelo::ui
