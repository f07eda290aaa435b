/*
 * Attaches key and text hooks to the edit dialog's boxes, turning the input filters' decisions
 * into Qt behaviour. Each key handler takes the event's typed character and asks the matching
 * filter. It returns true to swallow the event or false to let the box have it. Enter moves the
 * focus along the chain, looked up by object name in the same window. Committed input-method text
 * is screened with a predicate for each kind of box, and validators empty a box whose changed text
 * fails its check.
 */
#include "ui/edit_dialog/input_hooks.h"

#include "ui/key_hooks.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <string>
#include <utility>

#include "ui/edit_dialog/enter_chains.h"
#include "ui/edit_dialog/input_filters.h"

namespace kelo::ui {
namespace {

// Input-method commits pass only with the characters a typed key would enter: digits and
// BackSpace.
bool IsNumberBoxText(char32_t code) {
    return NumberBoxKey(code) == KeyAction::Enter;
}
// Choice and line kind boxes accept no committed input-method text at all.
bool IsNoText(char32_t) {
    return false;
}

// An editable box loses its edit text; a fixed list drops its selection to no item (index -1).
void EmptyComboBox(QComboBox* box) {
    if (box->isEditable()) {
        box->setEditText(QString());
    } else {
        box->setCurrentIndex(-1);
    }
}

}  // namespace

void MoveFocusTo(QWidget* target) {
    // A missing, disabled or hidden target leaves the focus where it is, so Enter is still
    // swallowed but the focus does not move.
    if (target == nullptr || !target->isEnabled() || !target->isVisible()) return;
    target->setFocus(Qt::OtherFocusReason);
}

// Looks up the next object name, then searches the control's whole window for a child with that
// name. The result is null when there is no link or no such child.
QWidget* EnterChainTarget(const QWidget* control) {
    const std::string_view next = NextInEnterChain(Utf8(control->objectName()));
    if (next.empty()) return nullptr;
    return control->window()->findChild<QWidget*>(
        QString::fromUtf8(next.data(), static_cast<qsizetype>(next.size())));
}

void InstallNumberBoxFilter(QLineEdit* box, std::function<QWidget*()> enterTarget) {
    DropRefusedCommits(box, IsNumberBoxText);
    OnKeyPress(box, [target = std::move(enterTarget)](QKeyEvent& event) {
        const std::optional<char32_t> code = TypedCharacter(event);
        // Events with no typed character pass to the box unhandled.
        if (!code) return false;
        switch (NumberBoxKey(*code)) {
            case KeyAction::Enter:
                return false;
            case KeyAction::EnterChain:
                MoveFocusTo(target());
                return true;
            // Refused characters are swallowed.
            default:
                return true;
        }
    });
}

void InstallChoiceBoxFilter(QComboBox* box) {
    DropRefusedCommits(box, IsNoText);
    OnKeyPress(box, [box](QKeyEvent& event) {
        const std::optional<char32_t> code = TypedCharacter(event);
        if (!code) return false;
        switch (ChoiceBoxKey(*code)) {
            case KeyAction::Enter:
                return false;
            case KeyAction::EnterChain:
                MoveFocusTo(EnterChainTarget(box));
                return true;
            default:
                return true;
        }
    });
}

void InstallLineKindBoxFilter(QComboBox* box) {
    DropRefusedCommits(box, IsNoText);
    OnKeyPress(box, [box](QKeyEvent& event) {
        const std::optional<char32_t> code = TypedCharacter(event);
        if (!code) return false;
        if (LineKindBoxKey(*code) == KeyAction::EmptyBox) EmptyComboBox(box);
        // Every typed character is swallowed; BackSpace empties the box first.
        return true;
    });
}

void InstallEnterChainKey(QWidget* control) {
    OnKeyPress(control, [control](QKeyEvent& event) {
        // Only Enter is taken; every other key reaches the control, so Space still toggles a grid
        // check box.
        if (TypedCharacter(event) != kEnterCode) return false;
        MoveFocusTo(EnterChainTarget(control));
        return true;
    });
}

void InstallTextValidator(QLineEdit* box, bool (*accepts)(std::string_view)) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box, accepts](const QString& text) {
        // A failing text empties the whole box rather than undoing the last change.
        if (!accepts(Utf8(text))) box->clear();
    });
}

void InstallChoiceValidator(QComboBox* box, std::span<const std::string_view> items) {
    QObject::connect(box, &QComboBox::editTextChanged, box, [box, items](const QString& text) {
        // The same rule for combo boxes: text that is not empty and not a list item empties the
        // box.
        if (!IsChoiceText(items, Utf8(text))) EmptyComboBox(box);
    });
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace kelo::ui
