#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelo::system {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// std::fopen with a UTF-8 file name (on Windows through the wide name, so
// that Japanese names work). Null on failure, with errno set.
[[nodiscard]] FileHandle OpenFile(const std::string& utf8Path, const char* mode);

// The program's arguments after the program name, as UTF-8 (on Windows read
// from the wide command line, since the ANSI argv turns Japanese into "?").
[[nodiscard]] std::vector<std::string> ProgramArguments(int argc, char** argv);

// Standard input, output and error pass bytes unchanged (no CR LF
// translation on Windows).
void UseBinaryStandardStreams();

// When the stream is a pipe, asks for a larger pipe buffer (1 MB, Linux), so
// that its writer and a reader of large blocks take turns less often. Does
// nothing elsewhere, or when the system refuses.
void EnlargePipeBuffer(std::FILE* file);

// Asks the system to back a large block of memory, about to be filled, with
// large pages (Linux): a read into it then costs about half the page faults'
// time. Does nothing elsewhere, or when the system refuses.
void AdviseLargeBlock(char* block, std::size_t size);

// The bytes of a regular file from the stream's position to its end, or
// nothing for a stream that is not a regular file (a pipe, a terminal).
[[nodiscard]] std::optional<std::uint64_t> RegularFileBytesLeft(std::FILE* file);

}  // namespace kelo::system
