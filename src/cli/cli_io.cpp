#include "cli/cli_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "codepage/codepage.h"
#include "platform/os/system_io.h"
#include "record/utf8.h"

namespace kelo::cli {
namespace {

// Reads what is left of a stream into one block, in large reads straight
// into it. The block grows with realloc, which moves a large block by
// remapping its pages rather than copying them, and nothing is filled
// before it is read into. Returns the number of bytes read.
std::size_t ReadAll(std::FILE* file, const std::string& name, InputText::Block& block) {
    constexpr std::size_t kBlock = std::size_t{1} << 20;
    system::EnlargePipeBuffer(file);
    std::size_t capacity = 0;
    std::size_t size = 0;
    while (true) {
        if (capacity - size < kBlock) {
            capacity = std::max(capacity * 2, size + kBlock);
            char* grown = static_cast<char*>(std::realloc(block.get(), capacity));
            if (grown == nullptr) throw std::bad_alloc();
            static_cast<void>(block.release());
            block.reset(grown);
        }
        const std::size_t n = std::fread(block.get() + size, 1, capacity - size, file);
        size += n;
        if (n == 0 || std::feof(file) || std::ferror(file)) break;
    }
    if (std::ferror(file)) throw UsageError("cannot read " + name);
    return size;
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
    // Only a view into the string moves to a new place: the read block and
    // the mapping stay where they are.
    const char* const ownedBegin = other.owned_.data();
    const bool inOwned = !other.view_.empty() && other.view_.data() >= ownedBegin &&
                         other.view_.data() <= ownedBegin + other.owned_.size();
    const std::size_t offset =
        inOwned ? static_cast<std::size_t>(other.view_.data() - ownedBegin) : 0;
    owned_ = std::move(other.owned_);
    read_ = std::move(other.read_);
    mapped_ = std::move(other.mapped_);
    view_ = inOwned ? std::string_view(owned_).substr(offset, other.view_.size()) : other.view_;
    other.view_ = {};
    return *this;
}

InputText::~InputText() {
    Release();
}

void InputText::FreeBlock::operator()(char* block) const {
    std::free(block);
}

void InputText::Release() {
    mapped_ = system::MappedFile();
    read_.reset();
    view_ = {};
}

InputText ReadInputText(const ParsedArgs& args, const CliStreams& streams) {
    const std::string path = args.positionals.empty() ? "-" : args.positionals.back();
    InputText input;
    std::string_view bytes;
    // Standard input is mapped too when it is a regular file.
    system::FileHandle opened;
    std::FILE* file = streams.in;
    if (path != "-") {
        opened = system::OpenFile(path, "rb");
        if (!opened) throw UsageError("cannot open " + path + ": " + std::strerror(errno));
        file = opened.get();
    }
    input.mapped_ = system::MappedFile(file);
    if (input.mapped_.Mapped()) {
        bytes = std::string_view(input.mapped_.Data(), input.mapped_.Size());
    } else {
        const std::size_t size = ReadAll(file, path == "-" ? "standard input" : path, input.read_);
        bytes = std::string_view(input.read_.get(), size);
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
    if (args.encoding != "cp932") {
        WriteAll(streams.out, text);
        return;
    }
    EncodeResult bytes = Utf8ToCp932(text);
    if (const auto* error = std::get_if<EncodeError>(&bytes)) {
        throw UsageError("the result cannot be written in cp932: " + DescribeEncodeError(*error));
    }
    WriteAll(streams.out, std::get<std::string>(bytes));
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
