/*
 * Runs a child program on POSIX. It creates pipes for standard input, output and error, then forks
 * and execs the program in the child. The parent then loops on poll, feeding input and draining
 * both outputs until both have closed. Finally it reaps the child and turns its status into an
 * exit code.
 */
#include "support/run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace kelo::test {

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input, const OutputTarget& output) {
    using Kind = OutputTarget::Kind;
    // Without this, a write to a child that has exited would kill the test process. The setting
    // stays for the whole process.
    std::signal(SIGPIPE, SIG_IGN);  // a child may exit before reading all input
    int inPipe[2];
    int outPipe[2];
    int errPipe[2];
    if (pipe(inPipe) != 0 || pipe(outPipe) != 0 || pipe(errPipe) != 0) {
        throw std::runtime_error("pipe failed");
    }
    bool outOpen = true;
    // For kFile and kClosed the parent never reads the pipe, so only standard error ends the loop.
    if (output.kind != Kind::kCollected) {
        // kReaderGone: the reader closes the pipe before the program starts.
        close(outPipe[0]);
        outPipe[0] = -1;
        outOpen = false;
    }
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    // In the child, exit code 126 means the output file could not be opened and 127 means execv
    // failed.
    if (pid == 0) {
        dup2(inPipe[0], 0);
        dup2(errPipe[1], 2);
        if (output.kind == Kind::kFile) {
            const int fd = open(output.path.c_str(), O_WRONLY);
            if (fd < 0) _exit(126);
            dup2(fd, 1);
            close(fd);
        } else if (output.kind == Kind::kClosed) {
            close(1);
        } else {
            dup2(outPipe[1], 1);
        }
        // Each pipe end left open in the child would keep the parent from ever seeing end of file.
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) {
            if (fd >= 0) close(fd);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The parent closes the child's ends, so a read returns 0 once the child exits.
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);

    ProcessResult result;
    std::size_t written = 0;
    int inFd = inPipe[1];
    // Empty input closes standard input at once, so the child sees end of file immediately.
    if (input.empty()) {
        close(inFd);
        inFd = -1;
    }
    bool errOpen = true;
    std::array<char, 65536> buffer{};
    while (outOpen || errOpen) {
        // Closed streams get fd -1, which poll skips.
        std::array<pollfd, 3> fds{{{outOpen ? outPipe[0] : -1, POLLIN, 0},
                                   {errOpen ? errPipe[0] : -1, POLLIN, 0},
                                   {inFd, POLLOUT, 0}}};
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (inFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            // Writes may be partial. The offset advances, and standard input closes on an error
            // such as EPIPE or once all of it is written.
            const ssize_t n = write(inFd, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            if (n < 0 || written == input.size()) {
                close(inFd);
                inFd = -1;
            }
        }
        for (int k = 0; k < 2; ++k) {
            if ((fds[k].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
            const ssize_t n = read(fds[k].fd, buffer.data(), buffer.size());
            // A zero or failed read marks that stream finished, and the loop ends when both are
            // finished.
            if (n <= 0) {
                close(fds[k].fd);
                (k == 0 ? outOpen : errOpen) = false;
            } else {
                (k == 0 ? result.out : result.err)
                    .append(buffer.data(), static_cast<std::size_t>(n));
            }
        }
    }
    if (inFd >= 0) close(inFd);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal is reported as 128 plus the signal number.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace kelo::test
