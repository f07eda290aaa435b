#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/os/standard_streams.h"

namespace kelo::system {
namespace {

WriteFailure FailureOf(int error) {
    return {error == EPIPE, std::strerror(error)};
}

}  // namespace

void PrepareStandardStreams() {
    std::signal(SIGPIPE, SIG_DFL);
}

std::optional<WriteFailure> WriteStandardStream(StandardStream stream, std::string_view bytes,
                                                std::string_view /*text*/) {
    const int fd = stream == StandardStream::kOutput ? STDOUT_FILENO : STDERR_FILENO;
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return FailureOf(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

std::optional<WriteFailure> CloseStandardOutput() {
    // POSIX leaves the descriptor closed even when close reports an error,
    // EINTR included: it is never retried. A standard output closed from the
    // start has nothing to close, and took no write (that would have failed).
    if (close(STDOUT_FILENO) != 0 && errno != EBADF) return FailureOf(errno);
    return std::nullopt;
}

}  // namespace kelo::system
