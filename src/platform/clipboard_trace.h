#pragma once

#include <string>
#include <string_view>

// Diagnostics of the clipboard's road for a person chasing a fault: lines on
// standard error, only while the environment variable KELO_CLIPBOARD_TRACE is
// set to something other than "" or "0". Off by default; nothing else logs.
namespace kelo::platform {

[[nodiscard]] bool ClipboardTraceOn();

// "<microseconds since 1970> kelo <event>", the clock Wine's programs read
// with GetSystemTimePreciseAsFileTime, so that timelines can be merged.
void TraceClipboard(std::string_view event);

// The bytes of a clipboard text that a command refused: printable ASCII as it
// is, everything else as \xHH, each line end shown and kept.
void TraceRefusedText(std::string_view command, std::string_view text);

// `text` with printable ASCII kept and every other byte as \xHH.
[[nodiscard]] std::string EscapedBytes(std::string_view text);

}  // namespace kelo::platform
