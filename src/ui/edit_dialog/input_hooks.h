#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace kelo::ui {

// A key press handler of a control; returns true when the key is dropped.
using KeyHook = std::function<bool(QKeyEvent&)>;

// Gives every key press of `control` to `hook` before the control sees it.
void OnKeyPress(QWidget* control, KeyHook hook);

// Runs `hook` when `control` loses the focus to another control of the
// program (not when its window is deactivated or its own list pops up).
void OnFocusLost(QWidget* control, std::function<void()> hook);

// The character a key press types as the key filters see it: Enter 13,
// BackSpace 8, otherwise the key's text; nothing for keys that type nothing
// (arrows, Delete, Tab, modifiers), which no filter touches.
[[nodiscard]] std::optional<char32_t> TypedCharacter(const QKeyEvent& event);

// Moves the focus to `target` when it can take it (exists, enabled, visible);
// otherwise the focus stays where it is.
void MoveFocusTo(QWidget* target);

// The control that Enter in `control` moves to along the dialog's Enter
// chains, looked up by objectName in its window; null when it has none.
[[nodiscard]] QWidget* EnterChainTarget(const QWidget* control);

// The number-box filter: digits and BackSpace pass, Enter moves the focus to
// `enterTarget()`, every other character is dropped (also when an input
// method commits it).
void InstallNumberBoxFilter(QLineEdit* box, std::function<QWidget*()> enterTarget);

// The choice-box filter: BackSpace passes, Enter moves along the Enter
// chain, every other character is dropped (also from an input method).
void InstallChoiceBoxFilter(QComboBox* box);

// The line-kind box filter: BackSpace empties the box, every character is
// dropped.
void InstallLineKindBoxFilter(QComboBox* box);

// Enter moves along the Enter chain; other keys as usual.
void InstallEnterChainKey(QWidget* control);

// Clears the box whenever its new text (typed or set from code) is not
// accepted.
void InstallTextValidator(QLineEdit* box, bool (*accepts)(std::string_view));
void InstallChoiceValidator(QComboBox* box, std::span<const std::string_view> items);

// A Qt text as UTF-8.
[[nodiscard]] std::string Utf8(const QString& text);

}  // namespace kelo::ui
