/*
 * Writes clipboard trace lines to standard error, each guarded by ClipboardTraceOn, which rereads
 * KELO_CLIPBOARD_TRACE on every call. Refused texts are dumped through EscapedBytes, one output
 * line per text line.
 */
#include "platform/clipboard_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kelo::platform {

bool ClipboardTraceOn() {
    const char* value = std::getenv("KELO_CLIPBOARD_TRACE");
    return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
}

void TraceClipboard(std::string_view event) {
    if (!ClipboardTraceOn()) return;
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // The view need not end in a NUL, so its length is passed with %.*s. The flush writes the line
    // at once instead of holding it in a buffer.
    std::fprintf(stderr, "%lld kelo %.*s\n", static_cast<long long>(now.count()),
                 static_cast<int>(event.size()), event.data());
    std::fflush(stderr);
}

std::string EscapedBytes(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 4);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, so every backslash in the output starts an escape: a
        // backslash becomes \x5C and an LF \x0A.
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            escaped += c;
        } else {
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

void TraceRefusedText(std::string_view command, std::string_view text) {
    if (!ClipboardTraceOn()) return;
    std::string event(command);
    event += " refused ";
    event += std::to_string(text.size());
    event += " bytes:";
    TraceClipboard(event);
    // One output line per text line, the LF itself shown as \x0A too.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // Each piece runs through its LF, and a last piece without one is printed too. An empty
        // text prints only the header line.
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string line = "  " + EscapedBytes(text.substr(start, end - start)) + "\n";
        std::fputs(line.c_str(), stderr);
        start = end;
    }
    std::fflush(stderr);
}

}  // namespace kelo::platform
