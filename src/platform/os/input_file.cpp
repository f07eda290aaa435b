#include "platform/os/input_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace kelo::system {

void FreeBytes::operator()(char* bytes) const {
    std::free(bytes);
}

InputFile::InputFile(const std::string& utf8Path) : owned_(OpenFile(utf8Path, "rb")) {
    file_ = owned_.get();
    if (file_ != nullptr) size_ = RegularFileBytesLeft(file_);
}

InputFile::InputFile(std::FILE* stream) : file_(stream), size_(RegularFileBytesLeft(stream)) {}

ReadBytes InputFile::ReadAll() {
    // A regular file is read into room for it and one byte more, where its
    // end shows. A pipe is read in large reads into a block that grows with
    // realloc, which moves a large block by remapping its pages rather than
    // copying them; nothing is filled before it is read into.
    constexpr std::size_t kStep = std::size_t{1} << 20;
    ReadBytes read;
    std::size_t capacity = 0;
    const auto grow = [&](std::size_t to) {
        char* grown = static_cast<char*>(std::realloc(read.block.get(), to));
        if (grown == nullptr) throw std::bad_alloc();
        static_cast<void>(read.block.release());
        read.block.reset(grown);
        capacity = to;
        AdviseLargeBlock(grown, to);
    };
    if (size_) {
        grow(static_cast<std::size_t>(*size_) + 1);
    } else {
        EnlargePipeBuffer(file_);
    }
    while (true) {
        // A file that grew since it was opened reads on as a pipe does.
        if (capacity - read.size < (size_ ? 1 : kStep)) {
            grow(std::max(capacity * 2, read.size + kStep));
        }
        const std::size_t n =
            std::fread(read.block.get() + read.size, 1, capacity - read.size, file_);
        read.size += n;
        if (std::ferror(file_)) {
            read.failure = std::strerror(errno);
            return read;
        }
        if (n == 0 || std::feof(file_)) break;
    }
    if (size_ && read.size < *size_) read.failure = "the file shrank while it was read";
    return read;
}

}  // namespace kelo::system
