/*
 * Key tests for the main window's boxes: size boxes take digits and backspace, and the factor box
 * also takes "-" and ".".
 */
#include "ui/character_filter.h"

namespace kelo::ui {

bool IsSizeBoxCharacter(char32_t character) {
    return (character >= U'0' && character <= U'9') || character == U'\b';
}

bool IsFactorBoxCharacter(char32_t character) {
    return IsSizeBoxCharacter(character) || character == U'-' || character == U'.';
}

}  // namespace kelo::ui
