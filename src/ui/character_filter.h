#pragma once

#include <QObject>

namespace kelo::ui {

// A key filter on text boxes: a typed character that `accepts` refuses is
// dropped, and so is an input method's commit holding one. Keys without a
// character (arrows, Delete) and the focus keys (Tab, Backtab) pass untouched.
class CharacterFilter final : public QObject {
public:
    using Accepts = bool (*)(char16_t character);
    CharacterFilter(Accepts accepts, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Accepts accepts_;
};

// Size boxes: a digit or a backspace.
[[nodiscard]] bool IsSizeBoxCharacter(char16_t character);
// The factor box: a digit, "-", "." or a backspace.
[[nodiscard]] bool IsFactorBoxCharacter(char16_t character);

}  // namespace kelo::ui
