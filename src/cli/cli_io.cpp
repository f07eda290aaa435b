#include "cli/cli_io.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <sys/mman.h>
#include <sys/stat.h>

#include "codepage/codepage.h"
#include "record/text.h"

namespace kelo::cli {
namespace {

std::string ReadAll(std::FILE* file, const std::string& name) {
    std::string bytes;
    char buffer[1 << 16];
    while (true) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file);
        bytes.append(buffer, n);
        if (n < sizeof buffer) break;
    }
    if (std::ferror(file)) throw UsageError("cannot read " + name);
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

InputText ReadInputText(const ParsedArgs& args, const CliStreams& streams) {
    const std::string path = args.positionals.empty() ? "-" : args.positionals.back();
    InputText input;
    std::string_view bytes;
    if (path == "-") {
        input.owned_ = ReadAll(streams.in, "standard input");
        bytes = input.owned_;
    } else {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                                   &std::fclose);
        if (!file) {
            throw UsageError("cannot open " + path + ": " + std::strerror(errno));
        }
        struct stat info {};
        if (fstat(fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
            const auto size = static_cast<std::size_t>(info.st_size);
            void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fileno(file.get()), 0);
            if (mapped != MAP_FAILED) {
                input.mapped_ = mapped;
                input.mappedSize_ = size;
                bytes = std::string_view(static_cast<const char*>(mapped), size);
            }
        }
        if (input.mapped_ == nullptr) {
            input.owned_ = ReadAll(file.get(), path);
            bytes = input.owned_;
        }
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
