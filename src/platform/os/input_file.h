#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/os/system_io.h"

namespace kelo::system {

// Memory from malloc, given back with free.
struct FreeBytes {
    void operator()(char* bytes) const;
};
using ByteBlock = std::unique_ptr<char, FreeBytes>;

// What InputFile::ReadAll read: the bytes, or why they could not be read.
struct ReadBytes {
    ByteBlock block;
    std::size_t size = 0;
    std::optional<std::string> failure;  // the system's text, or a shrunk file
};

// A file, or standard input, read whole into memory. The size of a regular
// file is taken when it is opened: one that is cut short before it has been
// read to the end is a failure, not a shorter text. The file is read rather
// than mapped: a process that touches the lost part of a mapping of a file
// cut short is killed (SIGBUS), wherever it happens to be.
class InputFile {
  public:
    // The file of that UTF-8 name; on failure Opened() is false and errno
    // tells why.
    explicit InputFile(const std::string& utf8Path);
    // An open stream, from where it stands (standard input).
    explicit InputFile(std::FILE* stream);

    [[nodiscard]] bool Opened() const { return file_ != nullptr; }

    // Reads everything left, in large reads straight into one block. Throws
    // std::bad_alloc when the memory runs out.
    [[nodiscard]] ReadBytes ReadAll();

  private:
    FileHandle owned_;
    std::FILE* file_ = nullptr;
    std::optional<std::uint64_t> size_;  // a regular file's bytes left at open
};

}  // namespace kelo::system
