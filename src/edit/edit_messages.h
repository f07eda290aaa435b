#pragma once

#include <string_view>

namespace kelo {

// Message box texts of the edit dialog (title "Kelo").
inline constexpr std::string_view kEditDialogTitle = "Kelo";
inline constexpr std::string_view kNoLineFeedMessage = "     NO! &hA";
// The edit command's message for a failure that no edit or operation traps.
inline constexpr std::string_view kCommandFailureMessage = "  Command1 Err";
inline constexpr std::string_view kCommonEditErr = "XyEditErr";
inline constexpr std::string_view kArcEditErr = "ArcEditErr";
inline constexpr std::string_view kDisplayEditErr = "RefEditErr";
inline constexpr std::string_view kLineEndPointEditErr = "LineEditErr";
inline constexpr std::string_view kElementCountEditErr = "SosiEditErr";
inline constexpr std::string_view kLineKindEditErr = "LineChangeErr";

}  // namespace kelo
