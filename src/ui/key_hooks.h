#pragma once

#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

// Key and focus hooks that both windows' filters are built on.
namespace kelo::ui {

// A key press handler of a control; returns true when the key is dropped.
using KeyHook = std::function<bool(QKeyEvent&)>;

// Gives every key press of `control` to `hook` before the control sees it.
void OnKeyPress(QWidget* control, KeyHook hook);

// The help key: F1 pressed anywhere in `window` that no control took (a
// control's own hooks see it first, so it still counts for a hidden-mode key
// buffer) runs `showHelp`.
void OnHelpKey(QWidget* window, std::function<void()> showHelp);

// Runs `hook` when `control` loses the focus to another control of the
// program (not when its window is deactivated or its own list pops up).
void OnFocusLost(QWidget* control, std::function<void()> hook);

// Text committed by an input method arrives without key presses: a commit
// holding a character that `allowed` refuses is dropped whole.
void DropRefusedCommits(QWidget* control, bool (*allowed)(char32_t));

// The character a key press types as the key filters see it: Enter 13,
// BackSpace 8, otherwise the key's text; nothing for keys that type nothing
// (arrows, Delete, Tab, modifiers), which no filter touches.
[[nodiscard]] std::optional<char32_t> TypedCharacter(const QKeyEvent& event);

// A key filter: a typed character that `accepts` refuses is dropped, and so is
// an input method's commit holding one; keys that type nothing pass.
void InstallCharacterFilter(QWidget* control, bool (*accepts)(char32_t));

}  // namespace kelo::ui
