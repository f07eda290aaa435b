#pragma once

// The main window's key filters (see InstallCharacterFilter in key_hooks.h).
namespace kelo::ui {

// Size boxes: a digit or a backspace.
[[nodiscard]] bool IsSizeBoxCharacter(char32_t character);
// The factor box: a digit, "-", "." or a backspace.
[[nodiscard]] bool IsFactorBoxCharacter(char32_t character);

}  // namespace kelo::ui
