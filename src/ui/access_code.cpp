/*
 * Drives a hidden mode from single key presses by comparing the whole key buffer with the access
 * code.
 */
#include "ui/access_code.h"

namespace kelo::ui {

void FeedAccessKey(HiddenMode& mode, int virtualKey) {
    mode.keyBuffer.push_back(static_cast<char>(virtualKey & 0xFF));
    if (virtualKey == kAccessResetKey) {
        mode.keyBuffer.clear();
        mode.on = false;
    }
    // Keys after a match spoil the equality, but the mode stays on until the reset key.
    if (mode.keyBuffer == kAccessCode) mode.on = true;
}

}  // namespace kelo::ui
