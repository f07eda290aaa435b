#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelo::system {

// Standard output or standard error.
enum class StandardStream { kOutput, kError };

// Why a write to a standard stream did not go through.
struct WriteFailure {
    // The reader of a pipe closed it early. On POSIX the process normally ends
    // by SIGPIPE before this can be seen; on Windows it is the only sign.
    bool readerGone = false;
    // The system's text for the error, e.g. "No space left on device".
    std::string reason;
};

// Readies the standard streams for a command-line program: bytes pass
// unchanged (binary mode on Windows), and on POSIX a reader that closes the
// pipe early ends the program quietly by SIGPIPE's default action, also when
// the parent process left SIGPIPE ignored.
void PrepareStandardStreams();

// Writes all of `bytes` straight to the system, so that nothing waits in a
// buffer for a later flush. A Windows console gets `text`, the same text in
// UTF-8, through its wide-character output instead: given bytes, it would
// show them in its own code page.
[[nodiscard]] std::optional<WriteFailure> WriteStandardStream(StandardStream stream,
                                                              std::string_view bytes,
                                                              std::string_view text);

// Closes standard output: a file system that writes late reports its error
// only here.
[[nodiscard]] std::optional<WriteFailure> CloseStandardOutput();

}  // namespace kelo::system
