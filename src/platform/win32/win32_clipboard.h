#pragma once

#include <optional>
#include <string>

#include "platform/clipboard_status.h"

// The Windows clipboard's text exactly as Windows holds it, without Qt: Qt's
// own clipboard turns every LF it writes into CR LF and every CR LF it reads
// into LF, and record text must pass byte for byte. Text is CF_UNICODETEXT
// (Windows gives it for CF_TEXT too, and CF_TEXT for it), UTF-8 on Kelo's side.
namespace kelo::platform::win32 {

// Whether the clipboard holds text in either form.
[[nodiscard]] bool ClipboardHoldsText();

// The clipboard's text up to its first zero character; the empty text when it
// holds none; nothing when the clipboard could not be opened (another program
// kept it open for half a second).
[[nodiscard]] std::optional<std::string> ReadClipboardText();

// Empties the clipboard and makes Kelo its owner.
ClipboardStatus ClearClipboard();

// Replaces the clipboard's content with `text` (UTF-8) as CF_UNICODETEXT,
// with CF_LOCALE Japanese (0x0411), so that a program reading CF_TEXT gets
// code page 932 whatever the user's input language. Busy when the clipboard
// could not be opened (another program kept it open for half a second): it
// keeps what it held. Refused when `text` is not UTF-8 or there is no memory
// for it (the clipboard keeps what it held), or Windows did not take the
// text once the clipboard was emptied (it is left empty).
[[nodiscard]] ClipboardStatus WriteClipboardText(const std::string& text);

}  // namespace kelo::platform::win32
