#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A private X display for tests: Xvfb on a free display number, optionally
// with the openbox window manager; both stopped when the object goes.
namespace kelo::test {

// Waits until `condition` holds, checking every few milliseconds, at most
// `bound`. Returns whether it held.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition,
                           std::chrono::milliseconds bound = std::chrono::seconds(20));

// A child process started with extra environment variables.
class ChildProcess {
  public:
    ChildProcess() = default;
    ChildProcess(const std::vector<std::string>& argv,
                 const std::map<std::string, std::string>& env);
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] pid_t Pid() const { return pid_; }
    // Whether it has ended (reaping it); its exit status is then ExitCode().
    [[nodiscard]] bool Ended();
    [[nodiscard]] int ExitCode() const { return exitCode_; }
    // SIGTERM, then waits for it (SIGKILL after a bound).
    void Stop();

  private:
    pid_t pid_ = -1;
    int exitCode_ = -1;
};

class XServer {
  public:
    // Starts Xvfb (and openbox when `withWindowManager`) with a screen of
    // `screen` ("WIDTHxHEIGHT"); Available() tells whether that worked,
    // Problem() why not.
    explicit XServer(bool withWindowManager, const std::string& screen = "1024x768");
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    [[nodiscard]] bool Available() const { return problem_.empty(); }
    [[nodiscard]] const std::string& Problem() const { return problem_; }
    // ":N", as for DISPLAY.
    [[nodiscard]] const std::string& Display() const { return display_; }

  private:
    std::string problem_;
    std::string display_;
    ChildProcess xvfb_;
    ChildProcess windowManager_;
};

// Whether the window manager of `display` manages a window with this title.
[[nodiscard]] bool ClientWindowTitled(const std::string& display, const std::string& title);

// Whether a program can be found on PATH.
[[nodiscard]] bool ProgramExists(const std::string& name);

}  // namespace kelo::test
