#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "ui/key_hooks.h"

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace kelo::ui {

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
