/*
 * Helpers for the tests that need a real X server. WaitFor polls a condition until a bound, and
 * ProgramExists searches PATH. ChildProcess forks a silenced program and later reaps or stops it.
 * XServer starts Xvfb on a display number that Xvfb reports through a pipe and, when asked, starts
 * openbox and waits until it manages windows. Each XServer failure leaves a reason in problem_ and
 * no display, and the tests skip on that. The destructor stops openbox before Xvfb.
 */
#include "x11/x_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace kelo::test {

// The condition is checked before the deadline, so with a zero bound it still runs once. It is
// polled every 5 ms, and a slow condition can stretch the wait past the bound.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Splits PATH at each ':' and skips empty entries, using /usr/bin:/bin when PATH is unset. With
// "a:" the last pass has start == size, so its empty folder is skipped and the loop ends.
bool ProgramExists(const std::string& name) {
    const char* path = getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = folders.find(':', start);
        const std::string folder =
            folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

namespace {

// Runs only in the forked child, so the setenv calls change the child's environment alone. An
// empty value sets the variable to "" rather than unsetting it. After a failed execvp, _exit(127)
// ends the child without running the parent's exit handlers.
[[noreturn]] void Exec(const std::vector<std::string>& argv,
                       const std::map<std::string, std::string>& env) {
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    // Quiet children: their output would only clutter the test log.
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

}  // namespace

// In the child, Exec never returns. In the parent, a failed fork leaves pid_ at -1, which Ended
// and Stop treat as already ended.
ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::map<std::string, std::string>& env) {
    pid_ = fork();
    if (pid_ == 0) Exec(argv, env);
}

ChildProcess::~ChildProcess() {
    Stop();
}

// Setting other's pid to -1 keeps its destructor from stopping the child that this object now
// owns.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_), exitCode_(other.exitCode_) {
    other.pid_ = -1;
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        // Any child held so far is stopped first, so it is not left running untracked.
        Stop();
        pid_ = other.pid_;
        exitCode_ = other.exitCode_;
        other.pid_ = -1;
    }
    return *this;
}

bool ChildProcess::Ended() {
    if (pid_ <= 0) return true;
    int status = 0;
    // WNOHANG returns 0 while the child runs, and every result other than its pid counts as not
    // ended.
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    // A signal is reported as 128 plus its number, so SIGTERM (15) gives 143.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    pid_ = -1;
    return true;
}

void ChildProcess::Stop() {
    if (pid_ <= 0) return;
    // SIGTERM gets a 10 s grace period before SIGKILL and a blocking waitpid, which reaps the
    // child so it leaves no zombie.
    kill(pid_, SIGTERM);
    if (!WaitFor([this] { return Ended(); }, std::chrono::seconds(10))) {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
}

namespace {

// The display number that Xvfb writes to the pipe once it accepts clients.
std::string ReadDisplayNumber(int fd) {
    // Reads one byte at a time, polling every 100 ms, for up to 20 s. "99\n" gives "99". End of
    // file, a read error or a timeout before the newline gives "".
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char c = 0;
        if (read(fd, &c, 1) != 1) break;
        if (c == '\n') return number;
        number.push_back(c);
    }
    return {};
}

// Checks that the window manager has set _NET_SUPPORTING_WM_CHECK on the root to exactly one
// window.
bool WindowManagerAnswers(const std::string& display) {
    ::Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return false;
    const Atom check = XInternAtom(connection, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(connection, DefaultRootWindow(connection), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        count == 1;
    if (data != nullptr) XFree(data);
    XCloseDisplay(connection);
    return found;
}

// openbox drops the map requests that come while it starts up; it is ready
// once a probe window, mapped again until then, becomes one of its clients.
bool WindowManagerManages(const std::string& display) {
    ::Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return false;
    const Window root = DefaultRootWindow(connection);
    const Window probe = XCreateSimpleWindow(connection, root, 0, 0, 10, 10, 0, 0, 0);
    const Atom clientList = XInternAtom(connection, "_NET_CLIENT_LIST", False);
    int attempt = 0;
    const bool managed = WaitFor(
        [&] {
            // The probe is mapped again on attempts 0, 40, 80 and so on, roughly every 200 ms
            // given the 5 ms polls. Any listed client counts as managed, not only the probe.
            if (attempt++ % 40 == 0) {
                XMapWindow(connection, probe);
                XFlush(connection);
            }
            Atom type = 0;
            int format = 0;
            unsigned long count = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            const bool listed =
                XGetWindowProperty(connection, root, clientList, 0, 1024, False, XA_WINDOW, &type,
                                   &format, &count, &after, &data) == Success &&
                count > 0;
            if (data != nullptr) XFree(data);
            return listed;
        },
        std::chrono::seconds(5));
    // The probe is destroyed whether or not openbox took it, so it never shows up in a test's
    // client list.
    XDestroyWindow(connection, probe);
    XCloseDisplay(connection);
    return managed;
}

}  // namespace

// A window with this title appears among the window manager's clients.
bool ClientWindowTitled(const std::string& display, const std::string& title) {
    ::Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    // Uses each listed client's WM_NAME and stops at the first exact match.
    if (XGetWindowProperty(connection, DefaultRootWindow(connection),
                           XInternAtom(connection, "_NET_CLIENT_LIST", False), 0, 1024, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        const auto* windows = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            if (XFetchName(connection, windows[i], &name) != 0 && name != nullptr) {
                found = title == name;
                XFree(name);
            }
        }
    }
    if (data != nullptr) XFree(data);
    XCloseDisplay(connection);
    return found;
}

// Each early return leaves display_ empty, and problem_ explains why.
XServer::XServer(bool withWindowManager, const std::string& screen) {
    if (!ProgramExists("Xvfb")) {
        problem_ = "Xvfb is not installed: the tests on a real X display are skipped";
        return;
    }
    if (withWindowManager && !ProgramExists("openbox")) {
        problem_ = "openbox is not installed: the tests on a real X display are skipped";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        problem_ = "no pipe for Xvfb";
        return;
    }
    // Xvfb picks a free display number and writes it to the pipe when ready;
    // -noreset: the tests connect and disconnect often, and a server reset
    // on the last disconnect would drop the window manager.
    xvfb_ = ChildProcess({"Xvfb", "-displayfd", std::to_string(fds[1]), "-noreset", "-nolisten",
                          "tcp", "-screen", "0", screen + "x24"},
                         {});
    // Xvfb holds its own copy of the write end. Closing this one means a Xvfb that dies gives end
    // of file at once instead of a 20 s wait.
    close(fds[1]);
    const std::string number = ReadDisplayNumber(fds[0]);
    close(fds[0]);
    if (number.empty()) {
        problem_ = "Xvfb did not start";
        return;
    }
    display_ = ":" + number;
    if (withWindowManager) {
        windowManager_ = ChildProcess({"openbox", "--sm-disable"}, {{"DISPLAY", display_}});
        // The wait ends early if openbox exits. It is ready only if it is still running afterwards
        // and has also taken a window as a client.
        const bool ready =
            WaitFor([this] { return windowManager_.Ended() || WindowManagerAnswers(display_); },
                    std::chrono::seconds(10)) &&
            !windowManager_.Ended() && WindowManagerManages(display_);
        if (!ready) problem_ = "openbox did not start on " + display_;
    }
}

// openbox is stopped while its display still exists, then Xvfb.
XServer::~XServer() {
    windowManager_.Stop();
    xvfb_.Stop();
}

}  // namespace kelo::test
