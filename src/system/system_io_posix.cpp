/*
 * Gives the POSIX versions of the system I/O calls. Paths go to fopen as UTF-8 unchanged,
 * arguments come from argv without the program name, the standard streams are left as they are,
 * and MappedFile maps a regular, non-empty file read-only.
 */
#include <sys/mman.h>
#include <sys/stat.h>

#include "system/system_io.h"

namespace kelo::system {

FileHandle OpenFile(const std::string& utf8Path, const char* mode) {
    return FileHandle(std::fopen(utf8Path.c_str(), mode));
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

void UseBinaryStandardStreams() {}

MappedFile::MappedFile(std::FILE* file) {
    struct stat info {};
    // Pipes, devices, empty files and a failed fstat leave the mapping empty, with null data and
    // size 0, which Release accepts.
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) return;
    const auto size = static_cast<std::size_t>(info.st_size);
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fileno(file), 0);
    if (mapped == MAP_FAILED) return;
    data_ = mapped;
    size_ = size;
}

void MappedFile::Release() {
    // Resetting both fields makes a second Release do nothing.
    if (data_ != nullptr) munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace kelo::system
