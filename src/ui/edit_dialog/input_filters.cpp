/*
 * Decides, as pure functions, what each kind of edit box does with a typed character and whether
 * its text stands. The angle and radius checks read the text's leading number and leave the limits
 * to the arc box rules.
 */
#include "ui/edit_dialog/input_filters.h"

#include <algorithm>

#include "edit/arc_boxes.h"
#include "record/numbers.h"

namespace kelo::ui {
namespace {

// Only ASCII digits count; full-width digits fall outside this range and are refused.
bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

}  // namespace

// Enter is tested first, so it moves the focus instead of being entered.
KeyAction NumberBoxKey(char32_t code) {
    if (code == kEnterCode) return KeyAction::EnterChain;
    if (code == kBackSpaceCode || IsDigit(code)) return KeyAction::Enter;
    return KeyAction::Refuse;
}

KeyAction ChoiceBoxKey(char32_t code) {
    if (code == kEnterCode) return KeyAction::EnterChain;
    if (code == kBackSpaceCode) return KeyAction::Enter;
    return KeyAction::Refuse;
}

KeyAction LineKindBoxKey(char32_t code) {
    return code == kBackSpaceCode ? KeyAction::EmptyBox : KeyAction::Refuse;
}

bool IsAngleText(std::string_view text) {
    return IsArcAngle(LeadingNumber(text));
}

bool IsRadiusText(std::string_view text) {
    return IsArcRadiusAllowed(LeadingNumber(text));
}

bool IsChoiceText(std::span<const std::string_view> items, std::string_view text) {
    return text.empty() || std::find(items.begin(), items.end(), text) != items.end();
}

std::string RadiusTextOnLeave(std::string_view text) {
    return ArcRadiusOnLeave(LeadingNumber(text));
}

}  // namespace kelo::ui
