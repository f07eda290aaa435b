#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// What the edit dialog must do after a line operation or a shape generator:
// the text to put on the clipboard (nothing: leave the clipboard as it is)
// and the message boxes to show, in order.
struct CommandOutcome {
    std::optional<std::string> clipboardText;
    std::vector<std::string> messages;
};

// The edit command's message for a failure that no operation traps.
inline constexpr std::string_view kCommandFailureMessage = "  Command1 Err";

}  // namespace kelo
