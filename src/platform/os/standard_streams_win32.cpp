// windows.h comes first: the other Windows headers build on it.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/os/standard_streams.h"
#include "platform/os/wide_text.h"

namespace kelo::system {
namespace {

// The system's text for an error, without its closing period and line end.
std::string ErrorText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring wide = length > 0 ? std::wstring(text, length) : std::wstring();
    LocalFree(text);
    while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L' ' ||
                             wide.back() == L'.')) {
        wide.pop_back();
    }
    if (wide.empty()) return "error " + std::to_string(error);
    return Utf8FromWide(wide);
}

WriteFailure FailureOf(DWORD error) {
    // A pipe whose reader has gone: "The pipe is being closed" (Wine says so
    // too), or "The pipe has been ended".
    return {error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE, ErrorText(error)};
}

HANDLE HandleOf(StandardStream stream) {
    return GetStdHandle(stream == StandardStream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

std::optional<WriteFailure> WriteBytes(HANDLE handle, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit count.
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) {
            return FailureOf(GetLastError());
        }
        bytes.remove_prefix(written);
    }
    return std::nullopt;
}

std::optional<WriteFailure> WriteConsoleText(HANDLE handle, std::wstring_view wide) {
    // A console takes a limited amount at once; a chunk never ends between
    // the two halves of a surrogate pair.
    constexpr std::size_t kChunk = 8192;
    while (!wide.empty()) {
        std::size_t size = std::min(wide.size(), kChunk);
        if (size < wide.size() && IS_HIGH_SURROGATE(wide[size - 1])) --size;
        DWORD written = 0;
        if (!WriteConsoleW(handle, wide.data(), static_cast<DWORD>(size), &written, nullptr)) {
            return FailureOf(GetLastError());
        }
        wide.remove_prefix(written);
    }
    return std::nullopt;
}

}  // namespace

// Only standard input goes through the C library; the output is written
// with the system's own calls.
void PrepareStandardStreams() {
    if (_fileno(stdin) >= 0) _setmode(_fileno(stdin), _O_BINARY);
}

std::optional<WriteFailure> WriteStandardStream(StandardStream stream, std::string_view bytes,
                                                std::string_view text) {
    const HANDLE handle = HandleOf(stream);
    if (IsConsole(handle)) {
        const std::wstring wide = WideFromUtf8(text);
        // Text that is not UTF-8 goes out as the bytes it is.
        if (!wide.empty() || text.empty()) return WriteConsoleText(handle, wide);
    }
    return WriteBytes(handle, bytes);
}

std::optional<WriteFailure> CloseStandardOutput() {
    // A standard output closed from the start has nothing to close.
    const HANDLE handle = HandleOf(StandardStream::kOutput);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || IsConsole(handle)) {
        return std::nullopt;
    }
    if (!CloseHandle(handle)) return FailureOf(GetLastError());
    return std::nullopt;
}

}  // namespace kelo::system
