/*
 * Reads a command's input and writes its output and messages. ReadInputText opens the file or
 * standard input, checks or decodes the bytes and keeps them in an InputText without a copy;
 * ReadInput copies that into a string. WriteResult and WriteUtf8Output throw ResultNotWritten on a
 * short write, and FinishOutput closes standard output so a failure seen only at close is caught
 * as well. Messages and usage errors go to standard error, where a failed write is ignored.
 */
#include "cli/cli_io.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "codepage/codepage.h"
#include "platform/os/input_file.h"
#include "record/utf8.h"

namespace kelo::cli {
namespace {

// A result goes out in full or is thrown as ResultNotWritten; a Windows
// console gets `text` (UTF-8) where others get `bytes`.
void WriteOutput(const CliStreams& streams, std::string_view bytes, std::string_view text) {
    if (auto failure = system::WriteStandardStream(streams.out, bytes, text)) {
        throw ResultNotWritten(*failure);
    }
}

// A message that cannot be written is lost: there is nowhere left to say so.
void WriteError(const CliStreams& streams, std::string_view text) {
    static_cast<void>(system::WriteStandardStream(streams.err, text, text));
}

}  // namespace

InputText::InputText(InputText&& other) noexcept {
    *this = std::move(other);
}

InputText& InputText::operator=(InputText&& other) noexcept {
    // Self-assignment returns at once; the steps below assume two distinct objects.
    if (this == &other) return *this;
    // Only a view into the string moves to a new place: the read block stays
    // where it is.
    const char* const ownedBegin = other.owned_.data();
    // The view lies in owned_ when its start is within the string's bytes; an empty view counts as
    // outside and is copied as it is.
    const bool inOwned = !other.view_.empty() && other.view_.data() >= ownedBegin &&
                         other.view_.data() <= ownedBegin + other.owned_.size();
    // The offset is taken before owned_ moves, because a moved std::string need not keep its
    // characters at the same address (short strings held inside the object move with it).
    const std::size_t offset =
        inOwned ? static_cast<std::size_t>(other.view_.data() - ownedBegin) : 0;
    owned_ = std::move(other.owned_);
    read_ = std::move(other.read_);
    view_ = inOwned ? std::string_view(owned_).substr(offset, other.view_.size()) : other.view_;
    other.view_ = {};
    return *this;
}

InputText ReadInputText(const ParsedArgs& args, const CliStreams& streams) {
    const std::string path = args.positionals.empty() ? "-" : args.positionals.back();
    const bool standardInput = path == "-";
    system::InputFile file =
        standardInput ? system::InputFile(streams.in) : system::InputFile(path);
    if (!file.Opened()) throw UsageError("cannot open " + path + ": " + std::strerror(errno));
    system::ReadBytes read = file.ReadAll();
    if (read.failure) {
        throw UsageError("cannot read " + (standardInput ? std::string("standard input") : path) +
                         ": " + *read.failure);
    }
    const std::string_view bytes(read.block.get(), read.size);
    InputText input;
    // cp932 input is decoded into owned_ and the read block is dropped; the view covers the whole
    // decoded string.
    if (args.encoding == "cp932") {
        auto decoded = Cp932ToUtf8(bytes);
        if (const auto* error = std::get_if<DecodeError>(&decoded)) {
            throw UsageError("input is not valid cp932 at byte offset " +
                             std::to_string(error->offset));
        }
        input.owned_ = std::get<std::string>(std::move(decoded));
        input.view_ = input.owned_;
        return input;
    }
    std::size_t start = 0;
    // A UTF-8 byte order mark is skipped, but error offsets still count from the first byte read:
    // a bad byte at offset 10 after the mark is reported as 13.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
    if (const auto bad = FindInvalidUtf8(bytes.substr(start))) {
        throw UsageError("input is not valid UTF-8 at byte offset " + std::to_string(*bad + start));
    }
    // UTF-8 input keeps the read block and views into it, so no copy is made.
    input.read_ = std::move(read.block);
    input.view_ = bytes.substr(start);
    return input;
}

std::string ReadInput(const ParsedArgs& args, const CliStreams& streams) {
    return std::string(ReadInputText(args, streams).View());
}

void WriteResult(const std::string& text, const ParsedArgs& args, const CliStreams& streams) {
    if (args.encoding != "cp932") {
        WriteOutput(streams, text, text);
        return;
    }
    // A character that cp932 cannot hold is a usage error, thrown before anything is written.
    EncodeResult bytes = Utf8ToCp932(text);
    if (const auto* error = std::get_if<EncodeError>(&bytes)) {
        throw UsageError("the result cannot be written in cp932: " + DescribeEncodeError(*error));
    }
    WriteOutput(streams, std::get<std::string>(bytes), text);
}

void WriteUtf8Output(std::string_view text, const CliStreams& streams) {
    WriteOutput(streams, text, text);
}

void FinishOutput() {
    if (auto failure = system::CloseStandardOutput()) throw ResultNotWritten(*failure);
}

// Each message ends with one LF, and its CR LF pairs become LF while a lone CR stays: {"a\r\nb",
// "c"} gives "a\nb\nc\n".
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
    if (!all.empty()) WriteError(streams, all);
}

void WriteUsageError(const std::string& explanation, const CliStreams& streams) {
    WriteError(streams, "kelo-cli: " + explanation + "\n");
}

}  // namespace kelo::cli

namespace kelo::cli {

void WriteUsage(const std::string& text, const CliStreams& streams) {
    WriteUtf8Output(text, streams);
}

}  // namespace kelo::cli
