#include "ui/character_filter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace kelo::ui {

CharacterFilter::CharacterFilter(Accepts accepts, QObject* parent)
    : QObject(parent), accepts_(accepts) {}

bool CharacterFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool focusKey = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        const QString text = key->text();
        if (!focusKey && !text.isEmpty() && !accepts_(text.front().unicode())) return true;
    }
    if (event->type() == QEvent::InputMethod) {
        // Text an input method commits comes without key presses: a commit
        // holding a refused character is dropped whole.
        const QString commit = static_cast<const QInputMethodEvent*>(event)->commitString();
        for (const QChar character : commit) {
            if (!accepts_(character.unicode())) return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool IsSizeBoxCharacter(char16_t character) {
    return (character >= u'0' && character <= u'9') || character == u'\b';
}

bool IsFactorBoxCharacter(char16_t character) {
    return IsSizeBoxCharacter(character) || character == u'-' || character == u'.';
}

}  // namespace kelo::ui
