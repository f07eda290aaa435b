#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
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

// The rest of a regular, non-empty file (from the stream's position on)
// mapped read-only, or nothing: then the caller reads the file. Windows
// always reads.
class MappedFile {
  public:
    MappedFile() = default;
    explicit MappedFile(std::FILE* file);
    MappedFile(MappedFile&& other) noexcept { *this = std::move(other); }
    MappedFile& operator=(MappedFile&& other) noexcept {
        if (this != &other) {
            Release();
            mapping_ = std::exchange(other.mapping_, nullptr);
            mappingSize_ = std::exchange(other.mappingSize_, 0);
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
        }
        return *this;
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() { Release(); }

    [[nodiscard]] const char* Data() const { return data_; }
    [[nodiscard]] std::size_t Size() const { return size_; }
    [[nodiscard]] bool Mapped() const { return data_ != nullptr; }

  private:
    void Release();
    void* mapping_ = nullptr;
    std::size_t mappingSize_ = 0;
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace kelo::system
