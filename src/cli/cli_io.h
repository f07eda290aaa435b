#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_args.h"
#include "platform/os/system_io.h"

namespace kelo::cli {

// Exit statuses of kelo-cli.
enum ExitStatus : int {
    kExitOk = 0,
    kExitRefused = 1,
    kExitUsage = 2,
    kExitEditFailures = 3,
    kExitNothingToDo = 4,
};

// Where a command reads and writes; tests may point these at files.
struct CliStreams {
    std::FILE* in = stdin;
    std::FILE* out = stdout;
    std::FILE* err = stderr;
};

// Reads FILE (or standard input for none or "-") whole and decodes it to
// UTF-8 in the given encoding, skipping a UTF-8 byte order mark. Throws
// UsageError for an unreadable file or bytes not valid in the encoding
// (naming the byte offset).
[[nodiscard]] std::string ReadInput(const ParsedArgs& args, const CliStreams& streams);

// The input of a command without copies: a regular file is mapped, a pipe
// read into memory, cp932 decoded. The view lives as long as the object.
class InputText {
  public:
    InputText() = default;
    InputText(InputText&& other) noexcept;
    InputText& operator=(InputText&& other) noexcept;
    InputText(const InputText&) = delete;
    InputText& operator=(const InputText&) = delete;
    ~InputText();

    [[nodiscard]] std::string_view View() const { return view_; }

    // Memory from malloc, given back with free.
    struct FreeBlock {
        void operator()(char* block) const;
    };
    using Block = std::unique_ptr<char, FreeBlock>;

  private:
    friend InputText ReadInputText(const ParsedArgs& args, const CliStreams& streams);
    void Release();

    std::string owned_;          // decoded cp932
    Block read_;                 // a stream read whole
    system::MappedFile mapped_;  // a regular file
    std::string_view view_;
};

// ReadInput's reading and checks, keeping the input where it lies.
[[nodiscard]] InputText ReadInputText(const ParsedArgs& args, const CliStreams& streams);

// Writes a result text to standard output in the chosen encoding, byte for byte.
void WriteResult(const std::string& text, const ParsedArgs& args, const CliStreams& streams);

// Writes the messages the window would show, one a line, in UTF-8; a CR LF
// inside a message becomes a single LF.
void WriteMessages(const std::vector<std::string>& messages, const CliStreams& streams);

// "kelo-cli: " and the explanation, on standard error.
void WriteUsageError(const std::string& explanation, const CliStreams& streams);

}  // namespace kelo::cli
