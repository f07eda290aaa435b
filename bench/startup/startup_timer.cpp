// Times whole runs of window programs on the X display of DISPLAY: from exec
// to the program's window shown (managed by the window manager and viewable),
// then closed as the user would (WM_DELETE_WINDOW), to the process's exit.
//   startup_timer RUNS PROGRAM...
// Runs the programs in turn, RUNS times each after one warm-up run, and
// prints the median and mean of each, and each median against the last
// program's; also the CPU time (user + system) of each run, which a busy
// machine disturbs less than the wall-clock time.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Windows come and go while we look at them: ignore their BadWindow errors.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

unsigned long CardinalProperty(Display* display, Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    unsigned long value = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && count == 1) {
        value = *reinterpret_cast<const unsigned long*>(data);
    }
    if (data != nullptr) XFree(data);
    return value;
}

// The managed, viewable window of the process, or 0.
Window ShownWindowOf(Display* display, pid_t pid) {
    const Window root = DefaultRootWindow(display);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(display, root, XInternAtom(display, "_NET_CLIENT_LIST", False), 0, 4096,
                           False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        const auto* windows = reinterpret_cast<const unsigned long*>(data);
        const Atom wmPid = XInternAtom(display, "_NET_WM_PID", False);
        for (unsigned long i = 0; i < count && found == 0; ++i) {
            if (CardinalProperty(display, windows[i], wmPid) != static_cast<unsigned long>(pid)) {
                continue;
            }
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, windows[i], &attributes) != 0 &&
                attributes.map_state == IsViewable) {
                found = windows[i];
            }
        }
    }
    if (data != nullptr) XFree(data);
    return found;
}

void RequestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

struct RunTime {
    double wallMs = -1;  // negative when the window never showed
    double cpuMs = 0;
};

double Milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

RunTime TimeOneRun(Display* display, const std::string& program) {
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Window window = 0;
    const auto deadline = start + std::chrono::seconds(30);
    while ((window = ShownWindowOf(display, pid)) == 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (window == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return {};
    }
    RequestClose(display, window);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    RunTime time;
    time.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    time.cpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    return time;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_timer RUNS PROGRAM...\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::vector<std::string> programs(argv + 2, argv + argc);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_timer: no X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    std::vector<std::vector<double>> wall(programs.size());
    std::vector<std::vector<double>> cpu(programs.size());
    for (int run = -1; run < runs; ++run) {  // run -1 warms the caches
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const RunTime time = TimeOneRun(display, programs[p]);
            if (time.wallMs < 0) {
                std::fprintf(stderr, "startup_timer: %s showed no window\n", programs[p].c_str());
                return 1;
            }
            if (run < 0) continue;
            wall[p].push_back(time.wallMs);
            cpu[p].push_back(time.cpuMs);
        }
    }
    const auto median = [](std::vector<double>& t) {
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    };
    std::vector<double> wallMedians;
    std::vector<double> cpuMedians;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const double mean =
            std::accumulate(wall[p].begin(), wall[p].end(), 0.0) / static_cast<double>(runs);
        wallMedians.push_back(median(wall[p]));
        cpuMedians.push_back(median(cpu[p]));
        std::printf(
            "%s\n  wall: median %6.1f ms  mean %6.1f ms  min %6.1f ms;  cpu: median %6.1f ms"
            "  (%d runs)\n",
            programs[p].c_str(), wallMedians[p], mean, wall[p].front(), cpuMedians[p], runs);
    }
    for (std::size_t p = 0; p + 1 < programs.size(); ++p) {
        std::printf("%s / %s: wall %.2fx, cpu %.2fx\n", programs[p].c_str(),
                    programs.back().c_str(), wallMedians[p] / wallMedians.back(),
                    cpuMedians[p] / cpuMedians.back());
    }
    XCloseDisplay(display);
    return 0;
}
