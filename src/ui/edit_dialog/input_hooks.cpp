#include "ui/edit_dialog/input_hooks.h"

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

// Child of the control it watches, so it goes with it.
class KeyWatcher : public QObject {
  public:
    KeyWatcher(QWidget* control, KeyHook hook) : QObject(control), hook_(std::move(hook)) {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        return hook_(*static_cast<QKeyEvent*>(event));
    }

  private:
    KeyHook hook_;
};

// Text committed by an input method arrives without key presses; a commit
// holding a character the box's filter refuses is dropped whole.
class CommitWatcher : public QObject {
  public:
    CommitWatcher(QWidget* control, bool (*allowed)(char32_t))
        : QObject(control), allowed_(allowed) {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::InputMethod) {
            const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
            for (const uint code : commit.toUcs4()) {
                if (!allowed_(static_cast<char32_t>(code))) return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool (*allowed_)(char32_t);
};

bool IsNumberBoxText(char32_t code) {
    return NumberBoxKey(code) == KeyAction::Enter;
}
bool IsNoText(char32_t) {
    return false;
}

class FocusWatcher : public QObject {
  public:
    FocusWatcher(QWidget* control, std::function<void()> hook)
        : QObject(control), hook_(std::move(hook)) {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) hook_();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> hook_;
};

void EmptyComboBox(QComboBox* box) {
    if (box->isEditable()) {
        box->setEditText(QString());
    } else {
        box->setCurrentIndex(-1);
    }
}

}  // namespace

void OnKeyPress(QWidget* control, KeyHook hook) {
    new KeyWatcher(control, std::move(hook));
}

void OnFocusLost(QWidget* control, std::function<void()> hook) {
    new FocusWatcher(control, std::move(hook));
}

std::optional<char32_t> TypedCharacter(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kEnterCode;
        case Qt::Key_Backspace:
            return kBackSpaceCode;
        case Qt::Key_Delete:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return std::nullopt;
        default:
            break;
    }
    const QList<uint> codes = event.text().toUcs4();
    if (codes.isEmpty()) return std::nullopt;
    return static_cast<char32_t>(codes.front());
}

void MoveFocusTo(QWidget* target) {
    if (target == nullptr || !target->isEnabled() || !target->isVisible()) return;
    target->setFocus(Qt::OtherFocusReason);
}

QWidget* EnterChainTarget(const QWidget* control) {
    const std::string_view next = NextInEnterChain(Utf8(control->objectName()));
    if (next.empty()) return nullptr;
    return control->window()->findChild<QWidget*>(
        QString::fromUtf8(next.data(), static_cast<qsizetype>(next.size())));
}

void InstallNumberBoxFilter(QLineEdit* box, std::function<QWidget*()> enterTarget) {
    new CommitWatcher(box, IsNumberBoxText);
    OnKeyPress(box, [target = std::move(enterTarget)](QKeyEvent& event) {
        const std::optional<char32_t> code = TypedCharacter(event);
        if (!code) return false;
        switch (NumberBoxKey(*code)) {
            case KeyAction::Enter:
                return false;
            case KeyAction::EnterChain:
                MoveFocusTo(target());
                return true;
            default:
                return true;
        }
    });
}

void InstallChoiceBoxFilter(QComboBox* box) {
    new CommitWatcher(box, IsNoText);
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
    new CommitWatcher(box, IsNoText);
    OnKeyPress(box, [box](QKeyEvent& event) {
        const std::optional<char32_t> code = TypedCharacter(event);
        if (!code) return false;
        if (LineKindBoxKey(*code) == KeyAction::EmptyBox) EmptyComboBox(box);
        return true;
    });
}

void InstallEnterChainKey(QWidget* control) {
    OnKeyPress(control, [control](QKeyEvent& event) {
        if (TypedCharacter(event) != kEnterCode) return false;
        MoveFocusTo(EnterChainTarget(control));
        return true;
    });
}

void InstallTextValidator(QLineEdit* box, bool (*accepts)(std::string_view)) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box, accepts](const QString& text) {
        if (!accepts(Utf8(text))) box->clear();
    });
}

void InstallChoiceValidator(QComboBox* box, std::span<const std::string_view> items) {
    QObject::connect(box, &QComboBox::editTextChanged, box, [box, items](const QString& text) {
        if (!IsChoiceText(items, Utf8(text))) EmptyComboBox(box);
    });
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace kelo::ui
