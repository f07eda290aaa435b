#pragma once

#include <string>
#include <string_view>

namespace kelo::ui {

// The key sequence that switches a window's hidden mode on. It guards
// nothing: it is a keyboard way to an expert option, not a password.
inline constexpr std::string_view kAccessCode = "PLUMEX";

// The virtual-key code that switches a hidden mode off and empties its buffer.
inline constexpr int kAccessResetKey = 'Q';

// A hidden mode with its key buffer, switched by keys pressed on one control.
struct HiddenMode {
    bool on = false;
    std::string keyBuffer;
};

// Feeds one key (a virtual-key code, 0..255) to a hidden mode: the key's
// character is appended to the buffer; "Q" empties the buffer and switches
// the mode off; a buffer that now equals the access code switches it on.
// Every key counts, so the code works only right after a "Q" or the start.
void FeedAccessKey(HiddenMode& mode, int virtualKey);

}  // namespace kelo::ui
