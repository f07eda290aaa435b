/*
 * Sets up an end-to-end session. RoadDisplay starts a private X server, checks for the helper
 * tools, makes a scratch folder and points DISPLAY at the server. StandInWindow and KeloProgram
 * then start child processes and wait for their windows by title. Both take paths from the
 * RoadDisplay and rely on the DISPLAY it sets, so it must be constructed first.
 */
#include "kelo_session.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kelo::e2e {
namespace {

// Upper limit for a window to appear or for a process to end; past it, the constructors throw and
// the waits return -1.
constexpr auto kWindowBound = std::chrono::seconds(30);

}  // namespace

// On a problem, the constructor returns early with problem_ set and scratch_ empty, so DISPLAY
// stays untouched and the destructor does nothing.
RoadDisplay::RoadDisplay(ScreenSize screen)
    : server_(true, std::to_string(screen.width) + "x" + std::to_string(screen.height)) {
    if (!server_.Available()) {
        problem_ = server_.Problem();
        return;
    }
    for (const char* tool : {"xdotool", "xclip", "xwininfo"}) {
        if (!test::ProgramExists(tool)) {
            problem_ = std::string(tool) + " is not installed: the road tests are skipped";
            return;
        }
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "kelo-road-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, hence the mutable string; a failure here throws
    // rather than setting problem_.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
    scratch_ = pattern;
    // An unset DISPLAY is remembered as empty, and the destructor then unsets it again.
    if (const char* previous = std::getenv("DISPLAY")) previousDisplay_ = previous;
    setenv("DISPLAY", Display().c_str(), 1);
}

RoadDisplay::~RoadDisplay() {
    if (scratch_.empty()) return;
    if (previousDisplay_.empty()) {
        unsetenv("DISPLAY");
    } else {
        setenv("DISPLAY", previousDisplay_.c_str(), 1);
    }
    // Removal errors are swallowed so the destructor cannot throw.
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
}

StandInWindow::StandInWindow(const RoadDisplay& display)
    : log_(display.Scratch() / "stand-in.log"),
      process_({KELO_STAND_IN_PATH, "window", "Vindor ", log_.string()},
               {{"QT_QPA_PLATFORM", "xcb"}}) {
    // The anchored pattern matches the title exactly, trailing space included.
    const auto window = DesktopDriver().WaitForWindow("^Vindor $", kWindowBound);
    if (!window) throw std::runtime_error("the stand-in window did not appear");
    window_ = *window;
}

// Rereads the whole log on each call; each line that is exactly "active" counts once.
int StandInWindow::Activations() const {
    std::ifstream in(log_);
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        if (line == "active") ++count;
    }
    return count;
}

namespace {

// A copy of the program in a folder of its own, with its help text and
// `files`: its settings file goes beside it, not into the build tree.
std::filesystem::path CopyOfProgram(const std::filesystem::path& folder, const KeloFiles& files) {
    // copy_file with default options throws if the program cannot be copied or already exists in
    // the folder.
    std::filesystem::create_directories(folder);
    const auto program = folder / "kelo";
    std::filesystem::copy_file(KELO_PROGRAM_PATH, program);
    const std::filesystem::path built = KELO_PROGRAM_PATH;
    std::error_code noHelp;  // a road that opens no help does without it
    std::filesystem::copy_file(built.parent_path() / "kelo-help.html", folder / "kelo-help.html",
                               noHelp);
    std::filesystem::copy(built.parent_path() / "help-pictures", folder / "help-pictures",
                          std::filesystem::copy_options::recursive, noHelp);
    for (const auto& [name, content] : files) {
        // Binary mode, so each file's bytes, line ends included, reach the program unchanged.
        std::ofstream(folder / name, std::ios::binary) << content;
    }
    return program;
}

// A runtime folder of the session's own keeps the instance lock away from
// any other kelo on the machine.
std::string RuntimeFolder(const std::filesystem::path& scratch) {
    const auto runtime = scratch / "runtime";
    std::filesystem::create_directories(runtime);
    // 0700 keeps the runtime folder to the current user.
    chmod(runtime.c_str(), 0700);
    return runtime.string();
}

}  // namespace

// folder_ and environment_ are declared before process_, so both are set when the initialiser list
// starts the copy.
KeloProgram::KeloProgram(const RoadDisplay& display, const KeloFiles& files)
    : folder_(display.Scratch() / "program"),
      environment_{{"QT_QPA_PLATFORM", "xcb"},
                   {"XDG_RUNTIME_DIR", RuntimeFolder(display.Scratch())}},
      process_({CopyOfProgram(folder_, files).string()}, environment_) {
    const auto window = DesktopDriver().WaitForWindow("^Kelo$", kWindowBound);
    if (!window) throw std::runtime_error("the main window did not appear");
    mainWindow_ = *window;
}

int KeloProgram::WaitForExit() {
    // Returns -1 when the process has not ended within the bound.
    if (!test::WaitFor([this] { return process_.Ended(); }, kWindowBound)) return -1;
    return process_.ExitCode();
}

int KeloProgram::StartAgain() const {
    // Same executable and environment as the first process, so the second start meets the first
    // one's instance lock.
    test::ChildProcess second({(folder_ / "kelo").string()}, environment_);
    if (!test::WaitFor([&] { return second.Ended(); }, kWindowBound)) return -1;
    return second.ExitCode();
}

void KeepScreenshot(const std::string& window, const std::string& name) {
    const std::filesystem::path folder = KELO_E2E_ARTEFACT_DIR;
    std::filesystem::create_directories(folder);
    // Best effort: a missing picture does not fail a test.
    (void)test::RunProcess(KELO_STAND_IN_PATH,
                           {"grab", window, (folder / (name + ".png")).string()}, "");
}

}  // namespace kelo::e2e
