/*
 * The POSIX side of the system I/O helpers. Names and arguments pass through as bytes, and the
 * standard streams need no mode change. The pipe and large-page requests are compiled in only
 * where the headers define F_SETPIPE_SZ or MADV_HUGEPAGE.
 */
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "platform/os/system_io.h"

namespace kelo::system {

FileHandle OpenFile(const std::string& utf8Path, const char* mode) {
    return FileHandle(std::fopen(utf8Path.c_str(), mode));
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

void UseBinaryStandardStreams() {}

void EnlargePipeBuffer(std::FILE* file) {
#ifdef F_SETPIPE_SZ
    struct stat info {};
    if (fstat(fileno(file), &info) == 0 && S_ISFIFO(info.st_mode)) {
        // The result is ignored, so a refused request leaves the pipe as it was.
        fcntl(fileno(file), F_SETPIPE_SZ, 1 << 20);
    }
#else
    (void)file;
#endif
}

void AdviseLargeBlock(char* block, std::size_t size) {
#ifdef MADV_HUGEPAGE
    // The whole pages inside the block.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Rounds the start up and the end down to page boundaries, because madvise needs an aligned
    // start: with 4096-byte pages, a block at 0x1010 of 0x3000 bytes gives 0x2000 to 0x4000.
    const auto begin = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + size) & ~(page - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)block;
    (void)size;
#endif
}

std::optional<std::uint64_t> RegularFileBytesLeft(std::FILE* file) {
    struct stat info {};
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const off_t offset = ftello(file);
    if (offset < 0) return std::nullopt;
    // A position past the end, after a seek, gives 0 rather than a count that wraps around.
    return offset < info.st_size ? static_cast<std::uint64_t>(info.st_size - offset) : 0;
}

}  // namespace kelo::system
