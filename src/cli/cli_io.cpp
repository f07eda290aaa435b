#include "cli/cli_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "codepage/codepage.h"
#include "record/text.h"

namespace kelo::cli {
namespace {

// Reads what is left of a stream into one buffer, in large blocks straight
// from its descriptor (stdio's own buffer is bypassed when it holds nothing).
std::string ReadAll(std::FILE* file, const std::string& name) {
    std::string bytes;
    const int fd = fileno(file);
    if (fd < 0) {
        char buffer[1 << 16];
        while (true) {
            const std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
            bytes.append(buffer, n);
            if (n < sizeof buffer) break;
        }
        if (std::ferror(file)) throw UsageError("cannot read " + name);
        return bytes;
    }
    constexpr std::size_t kBlock = std::size_t{1} << 20;
    std::size_t size = 0;
    while (true) {
        if (bytes.size() - size < kBlock) bytes.resize(std::max(bytes.size() * 2, size + kBlock));
        const ssize_t n = read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw UsageError("cannot read " + name);
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    bytes.resize(size);
    return bytes;
}

void WriteAll(std::FILE* file, const std::string& bytes) {
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fflush(file);
}

}  // namespace

InputText::InputText(InputText&& other) noexcept {
    *this = std::move(other);
}

InputText& InputText::operator=(InputText&& other) noexcept {
    if (this == &other) return *this;
    Release();
    const bool ownsView = other.mapped_ == nullptr;
    const std::size_t offset =
        ownsView && !other.view_.empty()
            ? static_cast<std::size_t>(other.view_.data() - other.owned_.data())
            : 0;
    owned_ = std::move(other.owned_);
    mapped_ = std::exchange(other.mapped_, nullptr);
    mappedSize_ = std::exchange(other.mappedSize_, 0);
    view_ = ownsView ? std::string_view(owned_).substr(offset, other.view_.size()) : other.view_;
    other.view_ = {};
    return *this;
}

InputText::~InputText() {
    Release();
}

void InputText::Release() {
    if (mapped_ != nullptr) munmap(mapped_, mappedSize_);
    mapped_ = nullptr;
    mappedSize_ = 0;
    view_ = {};
}

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Opens a named input file for reading bytes: the one place a FILE argument
// is opened.
FileHandle OpenInputFile(const std::string& path) {
    return FileHandle(std::fopen(path.c_str(), "rb"), &std::fclose);
}

// Maps the rest of a stream when it is a regular file that stdio has not read
// from yet; returns false when it cannot.
bool MapRest(std::FILE* file, void*& mapped, std::size_t& mappedSize, std::string_view& bytes) {
    const int fd = fileno(file);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const off_t offset = lseek(fd, 0, SEEK_CUR);
    if (offset < 0 || offset >= info.st_size) return false;
    const auto size = static_cast<std::size_t>(info.st_size);
    void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (start == MAP_FAILED) return false;
    madvise(start, size, MADV_SEQUENTIAL);
    mapped = start;
    mappedSize = size;
    bytes = std::string_view(static_cast<const char*>(start), size)
                .substr(static_cast<std::size_t>(offset));
    return true;
}

InputText ReadInputText(const ParsedArgs& args, const CliStreams& streams) {
    const std::string path = args.positionals.empty() ? "-" : args.positionals.back();
    InputText input;
    std::string_view bytes;
    FileHandle opened(nullptr, &std::fclose);
    std::FILE* file = streams.in;
    if (path != "-") {
        opened = OpenInputFile(path);
        if (!opened) throw UsageError("cannot open " + path + ": " + std::strerror(errno));
        file = opened.get();
    }
    if (!MapRest(file, input.mapped_, input.mappedSize_, bytes)) {
        input.owned_ = ReadAll(file, path == "-" ? "standard input" : path);
        bytes = input.owned_;
    }
    if (args.encoding == "cp932") {
        auto decoded = Cp932ToUtf8(bytes);
        if (const auto* error = std::get_if<DecodeError>(&decoded)) {
            throw UsageError("input is not valid cp932 at byte offset " +
                             std::to_string(error->offset));
        }
        input.Release();
        input.owned_ = std::get<std::string>(std::move(decoded));
        input.view_ = input.owned_;
        return input;
    }
    std::size_t start = 0;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
    if (const auto bad = FindInvalidUtf8(bytes.substr(start))) {
        throw UsageError("input is not valid UTF-8 at byte offset " + std::to_string(*bad + start));
    }
    input.view_ = bytes.substr(start);
    return input;
}

std::string ReadInput(const ParsedArgs& args, const CliStreams& streams) {
    return std::string(ReadInputText(args, streams).View());
}

void WriteResult(const std::string& text, const ParsedArgs& args, const CliStreams& streams) {
    WriteAll(streams.out, args.encoding == "cp932" ? Utf8ToCp932(text) : text);
}

void WriteMessages(const std::vector<std::string>& messages, const CliStreams& streams) {
    std::string all;
    for (const auto& message : messages) {
        std::size_t pos = 0;
        while (pos < message.size()) {
            if (message.compare(pos, 2, "\r\n") == 0) {
                all += '\n';
                pos += 2;
            } else {
                all += message[pos++];
            }
        }
        all += '\n';
    }
    WriteAll(streams.err, all);
}

void WriteUsageError(const std::string& explanation, const CliStreams& streams) {
    WriteAll(streams.err, "kelo-cli: " + explanation + "\n");
}

}  // namespace kelo::cli

namespace kelo::cli {

void WriteUsage(const std::string& text, const CliStreams& streams) {
    WriteAll(streams.out, text);
}

}  // namespace kelo::cli
