#pragma once

namespace kelo::platform {

// What became of one access to the clipboard. A failed access leaves the
// clipboard as it was.
enum class ClipboardStatus {
    Done,
    Busy,     // another program held the clipboard open past the retry
    Refused,  // opened, but the system did not take the text
};

}  // namespace kelo::platform
