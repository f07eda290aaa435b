#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_args.h"
#include "platform/os/input_file.h"
#include "platform/os/standard_streams.h"

namespace kelo::cli {

// Exit statuses of kelo-cli.
enum ExitStatus : int {
    kExitOk = 0,
    kExitRefused = 1,
    kExitUsage = 2,
    kExitEditFailures = 3,
    kExitNothingToDo = 4,
    kExitNotWritten = 5,
};

// Where a command reads and writes.
struct CliStreams {
    std::FILE* in = stdin;
    system::StandardStream out = system::StandardStream::kOutput;
    system::StandardStream err = system::StandardStream::kError;
};

// The result could not be written in full: exit 5, with the system's reason
// on standard error unless the reader closed the pipe early.
class ResultNotWritten : public std::runtime_error {
  public:
    explicit ResultNotWritten(const system::WriteFailure& failure)
        : std::runtime_error(failure.reason), readerGone_(failure.readerGone) {}
    [[nodiscard]] bool ReaderGone() const { return readerGone_; }

  private:
    bool readerGone_;
};

// Reads FILE (or standard input for none or "-") whole and decodes it to
// UTF-8 in the given encoding, skipping a UTF-8 byte order mark. Throws
// UsageError for an unreadable file or bytes not valid in the encoding
// (naming the byte offset).
[[nodiscard]] std::string ReadInput(const ParsedArgs& args, const CliStreams& streams);

// The input of a command without copies: the bytes as read, or cp932
// decoded. The view lives as long as the object.
class InputText {
  public:
    InputText() = default;
    InputText(InputText&& other) noexcept;
    InputText& operator=(InputText&& other) noexcept;
    InputText(const InputText&) = delete;
    InputText& operator=(const InputText&) = delete;
    ~InputText() = default;

    [[nodiscard]] std::string_view View() const { return view_; }

  private:
    friend InputText ReadInputText(const ParsedArgs& args, const CliStreams& streams);

    std::string owned_;       // decoded cp932
    system::ByteBlock read_;  // the bytes as read
    std::string_view view_;
};

// ReadInput's reading and checks, keeping the input where it was read to.
[[nodiscard]] InputText ReadInputText(const ParsedArgs& args, const CliStreams& streams);

// Writes a result text to standard output in the chosen encoding, byte for
// byte. Throws ResultNotWritten when it does not go through in full.
void WriteResult(const std::string& text, const ParsedArgs& args, const CliStreams& streams);

// Writes UTF-8 text to standard output as it is (usage texts, the picture);
// the same failure.
void WriteUtf8Output(std::string_view text, const CliStreams& streams);

// Closes standard output once the result is written: throws ResultNotWritten
// when the system reports a failure only then.
void FinishOutput();

// Writes the messages the window would show, one a line, in UTF-8; a CR LF
// inside a message becomes a single LF.
void WriteMessages(const std::vector<std::string>& messages, const CliStreams& streams);

// "kelo-cli: " and the explanation, on standard error.
void WriteUsageError(const std::string& explanation, const CliStreams& streams);

}  // namespace kelo::cli
