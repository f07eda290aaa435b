#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edit/edit_messages.h"

namespace kelo {

// What the edit dialog must do after a line operation or a shape generator:
// the text to put on the clipboard (nothing: leave the clipboard as it is)
// and the message boxes to show, in order.
struct CommandOutcome {
    std::optional<std::string> clipboardText;
    std::vector<std::string> messages;
};

}  // namespace kelo
