/*
 * Hooks key presses, input-method commits and focus loss on a widget. Each hook creates a watcher
 * object that is the widget's child and installs it as the widget's event filter, so it is deleted
 * with the widget. A key hook returning true swallows the key. A commit that holds any refused
 * character is dropped whole. InstallCharacterFilter joins the two, so both typed and composed
 * text are filtered.
 */
#include "ui/key_hooks.h"

#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <utility>

#include "ui/edit_dialog/input_filters.h"

namespace kelo::ui {
namespace {

// Child of the control it watches, so it goes with it.
class KeyWatcher : public QObject {
  public:
    // When several watchers sit on one control, Qt runs the most recently installed filter first.
    KeyWatcher(QWidget* control, KeyHook hook) : QObject(control), hook_(std::move(hook)) {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        // Only key presses reach the hook; releases and all other events pass on.
        return hook_(*static_cast<QKeyEvent*>(event));
    }

  private:
    KeyHook hook_;
};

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
                // One refused character drops the whole commit: a three-character composition
                // holding one refused character inserts nothing.
                if (!allowed_(static_cast<char32_t>(code))) return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool (*allowed_)(char32_t);
};

class FocusWatcher : public QObject {
  public:
    FocusWatcher(QWidget* control, std::function<void()> hook)
        : QObject(control), hook_(std::move(hook)) {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Tabbing or clicking elsewhere in the window runs the hook; switching windows or
            // opening a popup such as a combo box's list does not.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) hook_();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> hook_;
};

}  // namespace

void OnHelpKey(QWidget* window, std::function<void()> showHelp) {
    OnKeyPress(window, [showHelp = std::move(showHelp)](QKeyEvent& event) {
        if (event.key() != Qt::Key_F1) return false;
        showHelp();
        return true;
    });
}

void OnKeyPress(QWidget* control, KeyHook hook) {
    // The watcher needs no delete: the control owns it as its parent.
    new KeyWatcher(control, std::move(hook));
}

void OnFocusLost(QWidget* control, std::function<void()> hook) {
    new FocusWatcher(control, std::move(hook));
}

void DropRefusedCommits(QWidget* control, bool (*allowed)(char32_t)) {
    new CommitWatcher(control, allowed);
}

// Delete and Tab yield no character, so character filters let them through. Any other key gives
// the first code point of its text, or none when the text is empty, as with arrow keys.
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

void InstallCharacterFilter(QWidget* control, bool (*accepts)(char32_t)) {
    DropRefusedCommits(control, accepts);
    OnKeyPress(control, [accepts](QKeyEvent& event) {
        const std::optional<char32_t> code = TypedCharacter(event);
        // Swallows the key only when it yields a character the filter refuses.
        return code && !accepts(*code);
    });
}

}  // namespace kelo::ui
