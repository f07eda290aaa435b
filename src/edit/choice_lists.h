#pragma once

#include <array>
#include <string_view>

namespace kelo {

// The lists of the edit dialog's choice boxes, shared by the dialog's
// validators, the settings reader and kelo-cli. A choice box's validator
// accepts exactly these items (and the empty text).

// Combo1: the arc's line style.
inline constexpr std::array<std::string_view, 7> kArcStyleItems = {
    "実線", "点線", "破線", "１点鎖線", "２点鎖線", "塗潰し有", "塗潰し無"};
// Combo2, Combo3 and the line end-point nudges Combo15-Combo18.
inline constexpr std::array<std::string_view, 11> kNudgeItems = {"+5", "+4", "+3", "+2", "+1", "0",
                                                                 "-1", "-2", "-3", "-4", "-5"};
// Combo4-Combo6: horizontal placement.
inline constexpr std::array<std::string_view, 3> kHorizontalItems = {"横：左", "横：中", "横：右"};
// Combo7-Combo9: vertical placement.
inline constexpr std::array<std::string_view, 3> kVerticalItems = {"縦：上", "縦：中", "縦：下"};
// Combo10-Combo12: rotation.
inline constexpr std::array<std::string_view, 4> kRotationItems = {"0", "90", "180", "270"};
// Combo13, Combo14: arrow heads.
inline constexpr std::array<std::string_view, 2> kArrowItems = {"有", "無"};
// Combo19: a drawn line becomes a wire or a bus.
inline constexpr std::array<std::string_view, 2> kLineTargetItems = {"ワイヤ", "バス"};
// Combo20: a wire becomes a drawn line or a bus.
inline constexpr std::array<std::string_view, 2> kWireTargetItems = {"ライン", "バス"};
// Combo22: a bus becomes a wire or a drawn line.
inline constexpr std::array<std::string_view, 2> kBusTargetItems = {"ワイヤ", "ライン"};

}  // namespace kelo
