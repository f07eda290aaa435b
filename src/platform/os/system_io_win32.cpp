// windows.h comes first: the other Windows headers build on it.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include "platform/os/system_io.h"
#include "platform/os/wide_text.h"

namespace kelo::system {
FileHandle OpenFile(const std::string& utf8Path, const char* mode) {
    const std::wstring widePath = WideFromUtf8(utf8Path);
    const std::wstring wideMode = WideFromUtf8(mode);
    // Checked after converting: an embedded NUL would cut the name short at _wfopen. An empty
    // conversion means the path or mode was empty or not UTF-8.
    if (utf8Path.find('\0') != std::string::npos || widePath.empty() || wideMode.empty()) {
        errno = EINVAL;
        return nullptr;
    }
    return FileHandle(_wfopen(widePath.c_str(), wideMode.c_str()));
}

std::vector<std::string> ProgramArguments(int /*argc*/, char** /*argv*/) {
    int count = 0;
    // argc and argv are ignored and the arguments are split again from the wide command line.
    // Entry 0, the program name, is skipped as on POSIX.
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // When the split fails, the program runs as if it had no arguments.
    if (wide == nullptr) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
    // CommandLineToArgvW returns one allocation, which is given back with LocalFree.
    LocalFree(wide);
    return arguments;
}

void UseBinaryStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

void EnlargePipeBuffer(std::FILE* /*file*/) {}

void AdviseLargeBlock(char* /*block*/, std::size_t /*size*/) {}

// Same rule as on POSIX, with a 64-bit size and position so that files beyond 2 GB are measured
// whole.
std::optional<std::uint64_t> RegularFileBytesLeft(std::FILE* file) {
    struct _stat64 info {};
    if (_fstat64(_fileno(file), &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) {
        return std::nullopt;
    }
    const __int64 offset = _ftelli64(file);
    if (offset < 0) return std::nullopt;
    return offset < info.st_size ? static_cast<std::uint64_t>(info.st_size - offset) : 0;
}

}  // namespace kelo::system
