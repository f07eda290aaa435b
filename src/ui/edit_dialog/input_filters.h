#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kelo::ui {

// Character codes the key filters look at.
inline constexpr char32_t kEnterCode = 13;
inline constexpr char32_t kBackSpaceCode = 8;

// What a box does with a typed character.
enum class KeyAction {
    Enter,       // the character reaches the box
    Refuse,      // the character is dropped
    EnterChain,  // the focus moves along the box's Enter chain (character dropped)
    EmptyBox,    // the box is emptied at once, the character dropped
};

// Number boxes (Text1-Text3, Text7, Text8 and the waveform panel's Text4-Text6):
// digits and BackSpace enter, Enter follows the chain, everything else
// (control characters included) is refused.
[[nodiscard]] KeyAction NumberBoxKey(char32_t code);

// Choice boxes (Combo1-Combo14): BackSpace enters, Enter follows the chain,
// every other character is refused.
[[nodiscard]] KeyAction ChoiceBoxKey(char32_t code);

// Line kind boxes (Combo19, Combo20, Combo22): BackSpace empties the box,
// every other character (Enter included) is refused.
[[nodiscard]] KeyAction LineKindBoxKey(char32_t code);

// Text1, Text2: accepted while the leading-number value is from 0 to 360.
[[nodiscard]] bool IsAngleText(std::string_view text);

// Text3: accepted while the leading-number value is at most 5000.
[[nodiscard]] bool IsRadiusText(std::string_view text);

// A choice box's validator: the empty text or exactly one of the list's
// items (case-sensitive, untrimmed).
[[nodiscard]] bool IsChoiceText(std::span<const std::string_view> items, std::string_view text);

// Text3 when it loses the focus: the shortest decimal form of its leading
// number, or the empty text when that value is below 10 (so an empty box
// stays empty).
[[nodiscard]] std::string RadiusTextOnLeave(std::string_view text);

}  // namespace kelo::ui
