#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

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
        fcntl(fileno(file), F_SETPIPE_SZ, 1 << 20);
    }
#else
    (void)file;
#endif
}

MappedFile::MappedFile(std::FILE* file) {
    struct stat info {};
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) return;
    // The part not read yet (standard input may have been read from).
    const off_t offset = ftello(file);
    if (offset < 0 || offset >= info.st_size) return;
    const auto size = static_cast<std::size_t>(info.st_size);
    // Read at once: the whole text is read anyway, and one populated mapping
    // costs less than a page fault every few pages.
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fileno(file), 0);
    if (mapped == MAP_FAILED) return;
    mapping_ = mapped;
    mappingSize_ = size;
    data_ = static_cast<const char*>(mapped) + offset;
    size_ = size - static_cast<std::size_t>(offset);
}

void MappedFile::Release() {
    if (mapping_ != nullptr) munmap(mapping_, mappingSize_);
    mapping_ = nullptr;
    mappingSize_ = 0;
    data_ = nullptr;
    size_ = 0;
}

}  // namespace kelo::system
