#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/desktop_driver.h"
#include "x11/x_server.h"

namespace kelo::e2e {

struct ScreenSize {
    int width;
    int height;
};

// A private display with openbox for one test, and a scratch folder. DISPLAY
// of this process points to it while it lives, so that the tools the test
// runs (xdotool, xclip) use it.
class RoadDisplay {
  public:
    explicit RoadDisplay(ScreenSize screen = {1024, 768});
    ~RoadDisplay();
    RoadDisplay(const RoadDisplay&) = delete;
    RoadDisplay& operator=(const RoadDisplay&) = delete;

    // Empty when the display is up and every tool is there, else why not.
    [[nodiscard]] const std::string& Problem() const { return problem_; }
    [[nodiscard]] const std::string& Display() const { return server_.Display(); }
    [[nodiscard]] const std::filesystem::path& Scratch() const { return scratch_; }

  private:
    test::XServer server_;
    std::string problem_;
    std::string previousDisplay_;
    std::filesystem::path scratch_;
};

// The stand-in for the schematic editor's window: titled "Vindor ", it notes
// in a log each time it becomes active.
class StandInWindow {
  public:
    explicit StandInWindow(const RoadDisplay& display);
    [[nodiscard]] const std::string& Window() const { return window_; }
    // How many times the window has become active so far.
    [[nodiscard]] int Activations() const;

  private:
    std::filesystem::path log_;
    test::ChildProcess process_;
    std::string window_;
};

// Files put beside the program before it starts: name and content.
using KeloFiles = std::vector<std::pair<std::string, std::string>>;

// The kelo program run from a folder of its own (so that its settings file
// lands there) with its help text, and its instance lock inside the scratch
// folder.
class KeloProgram {
  public:
    explicit KeloProgram(const RoadDisplay& display, const KeloFiles& files = {});
    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }
    [[nodiscard]] const std::string& MainWindow() const { return mainWindow_; }
    // The exit status once the program has ended within a bound, or -1.
    [[nodiscard]] int WaitForExit();
    // Starts the program once more, as the user would, and returns the
    // second process's exit status once it has ended within a bound, or -1.
    [[nodiscard]] int StartAgain() const;

  private:
    std::filesystem::path folder_;
    std::map<std::string, std::string> environment_;
    test::ChildProcess process_;
    std::string mainWindow_;
};

// Saves a picture of `window` as <artefacts>/<name>.png for a person to look at.
void KeepScreenshot(const std::string& window, const std::string& name);

}  // namespace kelo::e2e
