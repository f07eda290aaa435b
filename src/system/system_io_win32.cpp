// windows.h comes first: the other Windows headers build on it.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cerrno>
#include "system/system_io.h"

namespace kelo::system {
namespace {

// UTF-8 to UTF-16; nothing for bytes that are not UTF-8.
bool WideFromUtf8(const std::string& text, std::wstring& wide) {
    // Cleared first so that a failure or an empty input leaves no old text behind.
    wide.clear();
    if (text.empty()) return true;
    // The first call only measures the result; with MB_ERR_INVALID_CHARS, bytes that are not UTF-8
    // give a length of 0 and the function returns false.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                           static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) return false;
    // The second call fills a buffer of exactly the measured size.
    wide.resize(static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                        wide.data(), length);
    return true;
}

std::string Utf8FromWide(const wchar_t* wide) {
    // A length of -1 makes the count include the terminating null, so an empty string gives 1 and
    // returns an empty result.
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    text.pop_back();  // the terminating null
    return text;
}

}  // namespace

FileHandle OpenFile(const std::string& utf8Path, const char* mode) {
    std::wstring widePath;
    std::wstring wideMode;
    // An embedded null would cut the path short at c_str, so such paths fail with EINVAL, as does
    // a path or mode that is not UTF-8.
    if (utf8Path.find('\0') != std::string::npos || !WideFromUtf8(utf8Path, widePath) ||
        !WideFromUtf8(mode, wideMode)) {
        errno = EINVAL;
        return nullptr;
    }
    return FileHandle(_wfopen(widePath.c_str(), wideMode.c_str()));
}

std::vector<std::string> ProgramArguments(int /*argc*/, char** /*argv*/) {
    int count = 0;
    // argv is ignored: the arguments are parsed again from the UTF-16 command line and converted
    // to UTF-8, skipping entry 0, the program itself.
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // If parsing fails the result is empty, just as with no arguments.
    if (wide == nullptr) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
    // The array from CommandLineToArgvW is freed with LocalFree only after every string has been
    // copied.
    LocalFree(wide);
    return arguments;
}

void UseBinaryStandardStreams() {
    // Binary mode stops the C runtime from translating line ends on these streams.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

// Windows reads the file instead of mapping it.
MappedFile::MappedFile(std::FILE* /*file*/) {}

void MappedFile::Release() {}

}  // namespace kelo::system
