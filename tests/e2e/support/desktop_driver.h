#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/run_process.h"
#include "x11/x_server.h"

namespace kelo::e2e {

// Runs a tool found in PATH to its end (DISPLAY is this process's).
[[nodiscard]] test::ProcessResult RunTool(const std::string& tool,
                                          const std::vector<std::string>& args,
                                          const std::string& input = "");

// A control's place in a window, in pixels from the window's client origin.
struct Point {
    int x;
    int y;
};

// The centre of a control given in twips (left, top, width, height; 15 twips
// are one pixel), offset by the place of its frame when it sits in one.
[[nodiscard]] Point TwipsCentre(int left, int top, int width, int height, Point frame = {0, 0});
[[nodiscard]] Point TwipsPoint(int left, int top);

// A window's rectangle on the screen.
struct Rect {
    int x;
    int y;
    int width;
    int height;
    [[nodiscard]] bool Contains(const Rect& other) const {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
               other.y + other.height <= y + height;
    }
    [[nodiscard]] bool Meets(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height &&
               y < other.y + other.height;
    }
};

// Drives the display from outside, as a user would: xdotool for windows,
// pointer and keys, xclip for the clipboard.
class DesktopDriver {
  public:
    ~DesktopDriver();

    // Ids of the visible windows whose title matches the regular expression.
    [[nodiscard]] std::vector<std::string> FindWindows(const std::string& titleRegex) const;
    // The first visible window whose title matches, waiting at most `bound`.
    [[nodiscard]] std::optional<std::string> WaitForWindow(const std::string& titleRegex,
                                                           std::chrono::milliseconds bound) const;
    // Whether no visible window's title matches within `bound`.
    [[nodiscard]] bool WaitForNoWindow(const std::string& titleRegex,
                                       std::chrono::milliseconds bound) const;
    // The screen position of the window's client area.
    [[nodiscard]] Point ClientOrigin(const std::string& window) const;
    // The active window's id, or empty.
    [[nodiscard]] std::string ActiveWindow() const;
    // The window's outer rectangle: the window manager's frame included.
    [[nodiscard]] Rect FrameRect(const std::string& window) const;
    // The desktop's work area (the screen without panels), as the window
    // manager gives it.
    [[nodiscard]] Rect WorkArea() const;
    // Whether the window is shown as a normal window: mapped, not minimised.
    [[nodiscard]] bool ShownNormally(const std::string& window) const;

    // Makes the window the active one, as a click on it would.
    void Activate(const std::string& window) const;
    // Minimises the window, as its title bar's button would.
    void Minimise(const std::string& window) const;

    // A left click at `place` inside the window's client area.
    void Click(const std::string& window, Point place) const;
    // Turns the mouse wheel at `place`, in turns of so many notches: up, or
    // down when negative.
    void Wheel(const std::string& window, Point place, const std::vector<int>& turns) const;
    // Activates the window and types keys (xdotool key names) into it.
    void Keys(const std::string& window, const std::vector<std::string>& keys) const;
    // Closes the window as a user would: Alt+F4 through the window manager.
    void Close(const std::string& window) const;

    // Puts `text` on the clipboard, owned by an xclip that serves it until
    // another program takes the clipboard; returns once it can be read back.
    [[nodiscard]] bool SetClipboard(const std::string& text, const std::filesystem::path& scratch);
    // The clipboard's text as UTF-8, or nothing when the clipboard holds none.
    [[nodiscard]] std::optional<std::string> Clipboard() const;

  private:
    std::vector<test::ChildProcess> owners_;
};

}  // namespace kelo::e2e
