#include "cli/cli_io.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>

#include "codepage/codepage.h"
#include "record/text.h"

namespace kelo::cli {
namespace {

std::string ReadAll(std::FILE* file, const std::string& name) {
    std::string bytes;
    // A regular file is read in one piece into a buffer of its size; pipes
    // grow the buffer as they go.
    struct stat info {};
    if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    }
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

std::string ReadInput(const ParsedArgs& args, const CliStreams& streams) {
    const std::string path = args.positionals.empty() ? "-" : args.positionals.back();
    std::string bytes;
    if (path == "-") {
        bytes = ReadAll(streams.in, "standard input");
    } else {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                                   &std::fclose);
        if (!file) {
            throw UsageError("cannot open " + path + ": " + std::strerror(errno));
        }
        bytes = ReadAll(file.get(), path);
    }
    if (args.encoding == "cp932") {
        auto decoded = Cp932ToUtf8(bytes);
        if (const auto* error = std::get_if<DecodeError>(&decoded)) {
            throw UsageError("input is not valid cp932 at byte offset " +
                             std::to_string(error->offset));
        }
        return std::get<std::string>(std::move(decoded));
    }
    std::size_t start = 0;
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    if (const auto bad = FindInvalidUtf8(std::string_view(bytes).substr(start))) {
        throw UsageError("input is not valid UTF-8 at byte offset " + std::to_string(*bad + start));
    }
    return start == 0 ? bytes : bytes.substr(start);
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

void WriteUsage(const std::string& text, const CliStreams& streams) { WriteAll(streams.out, text); }

}  // namespace kelo::cli
