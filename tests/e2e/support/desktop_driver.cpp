/*
 * Drives an X display from outside by running xdotool, xwininfo, xprop and xclip through
 * /usr/bin/env and parsing their text output. Window ids are the strings xdotool prints, handed
 * back unchanged to the other tools. Clicks are placed from the client origin given by xwininfo,
 * so TwipsCentre positions are added to it. FrameRect widens the same client rectangle by the
 * window manager's _NET_FRAME_EXTENTS. SetClipboard keeps its xclip processes in owners_ for the
 * driver's lifetime, while Clipboard runs a fresh xclip on each read. Actions that fail throw
 * std::runtime_error.
 */
#include "support/desktop_driver.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kelo::e2e {

test::ProcessResult RunTool(const std::string& tool, const std::vector<std::string>& args,
                            const std::string& input) {
    // env looks the tool up in PATH.
    std::vector<std::string> command{tool};
    command.insert(command.end(), args.begin(), args.end());
    return test::RunProcess("/usr/bin/env", command, input);
}

// The expression is twips divided by 15, rounded to nearest. For example, 2200 gives 4415 / 30 =
// 147, since 146.67 rounds up.
Point TwipsPoint(int left, int top) {
    // Halves go up, as the windows place their controls.
    return {(2 * left + 15) / 30, (2 * top + 15) / 30};
}

// For kConvertButton (2200, 2050, 800, 300), the corner is (147, 137) and the size is (53, 20).
// The centre is therefore (147 + 26, 137 + 10) = (173, 147) from the frame's place.
Point TwipsCentre(int left, int top, int width, int height, Point frame) {
    const Point corner = TwipsPoint(left, top);
    const Point size = TwipsPoint(width, height);
    return {frame.x + corner.x + size.x / 2, frame.y + corner.y + size.y / 2};
}

DesktopDriver::~DesktopDriver() = default;

namespace {

// The numbers after "=" in an xprop line such as "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 5".
std::vector<int> PropertyNumbers(const std::string& xpropOutput) {
    std::vector<int> numbers;
    // When xprop finds no such property, there is no "=" and the result is empty. Callers treat
    // that as "no extents" or "no work area".
    const auto equals = xpropOutput.find('=');
    if (equals == std::string::npos) return numbers;
    std::istringstream items(xpropOutput.substr(equals + 1));
    // std::stoi skips the space after each comma, so "1, 1, 20, 5" gives {1, 1, 20, 5}. An item
    // without a number throws std::invalid_argument.
    for (std::string item; std::getline(items, item, ',');) numbers.push_back(std::stoi(item));
    return numbers;
}

}  // namespace

// The absolute X and Y may legitimately be negative, so only a missing width or height counts as
// failure.
Rect DesktopDriver::FrameRect(const std::string& window) const {
    const auto info = RunTool("xwininfo", {"-id", window});
    Rect client{-1, -1, -1, -1};
    std::istringstream lines(info.out);
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string value = line.substr(colon + 1);
        if (line.find("Absolute upper-left X") != std::string::npos) client.x = std::stoi(value);
        if (line.find("Absolute upper-left Y") != std::string::npos) client.y = std::stoi(value);
        if (line.find("  Width:") != std::string::npos) client.width = std::stoi(value);
        if (line.find("  Height:") != std::string::npos) client.height = std::stoi(value);
    }
    if (client.width < 0 || client.height < 0) throw std::runtime_error("no size for " + window);
    // left, right, top, bottom
    const auto extents =
        PropertyNumbers(RunTool("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).out);
    // Without exactly four extents, as for a window the manager does not frame, the client
    // rectangle is returned as it is.
    if (extents.size() != 4) return client;
    // For example, client 100,50 320x200 with extents 1, 1, 20, 5 gives 99,30 322x225.
    return {client.x - extents[0], client.y - extents[2], client.width + extents[0] + extents[1],
            client.height + extents[2] + extents[3]};
}

Rect DesktopDriver::WorkArea() const {
    // _NET_WORKAREA holds x, y, width and height for each desktop. Only the first four numbers,
    // those of the first desktop, are used.
    const auto area = PropertyNumbers(RunTool("xprop", {"-root", "_NET_WORKAREA"}).out);
    if (area.size() < 4) throw std::runtime_error("the window manager gives no work area");
    return {area[0], area[1], area[2], area[3]};
}

void DesktopDriver::Minimise(const std::string& window) const {
    const auto result = RunTool("xdotool", {"windowminimize", window});
    if (result.exitCode != 0) throw std::runtime_error("minimise failed: " + result.err);
}

bool DesktopDriver::ShownNormally(const std::string& window) const {
    const auto state = RunTool("xprop", {"-id", window, "WM_STATE"});
    // A minimised window reports Iconic. A window without WM_STATE, or a withdrawn one, also gives
    // false.
    return state.out.find("window state: Normal") != std::string::npos;
}

void DesktopDriver::Activate(const std::string& window) const {
    // --sync makes xdotool wait until the window really is active before returning.
    const auto result = RunTool("xdotool", {"windowactivate", "--sync", window});
    if (result.exitCode != 0) throw std::runtime_error("activation failed: " + result.err);
}

std::vector<std::string> DesktopDriver::FindWindows(const std::string& titleRegex) const {
    // --onlyvisible leaves out unmapped windows, so a closed or withdrawn window stops matching.
    // xdotool prints one id per line.
    const auto result = RunTool("xdotool", {"search", "--onlyvisible", "--name", titleRegex});
    std::vector<std::string> ids;
    std::istringstream lines(result.out);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty()) ids.push_back(line);
    }
    return ids;
}

std::optional<std::string> DesktopDriver::WaitForWindow(const std::string& titleRegex,
                                                        std::chrono::milliseconds bound) const {
    std::optional<std::string> found;
    const bool seen = test::WaitFor(
        [&] {
            const auto ids = FindWindows(titleRegex);
            // The first id in xdotool's order is kept.
            if (!ids.empty()) found = ids.front();
            return !ids.empty();
        },
        bound);
    return seen ? found : std::nullopt;
}

bool DesktopDriver::WaitForNoWindow(const std::string& titleRegex,
                                    std::chrono::milliseconds bound) const {
    return test::WaitFor([&] { return FindWindows(titleRegex).empty(); }, bound);
}

// A client corner left of or above the screen's origin is taken as not found and throws.
Point DesktopDriver::ClientOrigin(const std::string& window) const {
    // xwininfo reports the client area's own corner, without the frame.
    const auto result = RunTool("xwininfo", {"-id", window});
    Point origin{-1, -1};
    std::istringstream lines(result.out);
    std::string line;
    while (std::getline(lines, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string value = line.substr(colon + 1);
        if (line.find("Absolute upper-left X") != std::string::npos) origin.x = std::stoi(value);
        if (line.find("Absolute upper-left Y") != std::string::npos) origin.y = std::stoi(value);
    }
    if (origin.x < 0 || origin.y < 0) throw std::runtime_error("no place for window " + window);
    return origin;
}

std::string DesktopDriver::ActiveWindow() const {
    const auto result = RunTool("xdotool", {"getactivewindow"});
    std::string id = result.out;
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    return result.exitCode == 0 ? id : std::string();
}

void DesktopDriver::Click(const std::string& window, Point place) const {
    const Point origin = ClientOrigin(window);
    const auto result =
        RunTool("xdotool", {"mousemove", "--sync", std::to_string(origin.x + place.x),
                            std::to_string(origin.y + place.y), "click", "1"});
    if (result.exitCode != 0) throw std::runtime_error("click failed: " + result.err);
}

void DesktopDriver::Wheel(const std::string& window, Point place,
                          const std::vector<int>& turns) const {
    const Point origin = ClientOrigin(window);
    // One xdotool run: a second "mousemove --sync" to where the pointer
    // already is would wait for a move that never comes.
    std::vector<std::string> args{"mousemove", "--sync", std::to_string(origin.x + place.x),
                                  std::to_string(origin.y + place.y)};
    for (const int notches : turns) {
        // Buttons 4 and 5 are the wheel's notches up and down.
        args.insert(args.end(),
                    {"click", "--repeat", std::to_string(notches < 0 ? -notches : notches),
                     notches < 0 ? "5" : "4"});
    }
    const auto result = RunTool("xdotool", args);
    if (result.exitCode != 0) throw std::runtime_error("wheel failed: " + result.err);
}

void DesktopDriver::Keys(const std::string& window, const std::vector<std::string>& keys) const {
    // Activating first sends the keys to this window. --clearmodifiers releases any held modifiers
    // while typing, so "Down" is not read as, say, Shift+Down.
    std::vector<std::string> args{"windowactivate", "--sync", window, "key", "--clearmodifiers"};
    args.insert(args.end(), keys.begin(), keys.end());
    const auto result = RunTool("xdotool", args);
    if (result.exitCode != 0) throw std::runtime_error("keys failed: " + result.err);
}

void DesktopDriver::Close(const std::string& window) const {
    // This relies on the window manager binding Alt+F4 to closing the window.
    Keys(window, {"alt+F4"});
}

bool DesktopDriver::SetClipboard(const std::string& text, const std::filesystem::path& scratch) {
    // Numbering the file by the count of owners gives each call its own file, so an earlier xclip
    // still serving its file keeps its text.
    const auto file = scratch / ("clipboard-" + std::to_string(owners_.size()) + ".txt");
    std::ofstream(file, std::ios::binary) << text;
    // -quiet keeps xclip in the foreground, so the test owns and ends it.
    owners_.emplace_back(
        std::vector<std::string>{"xclip", "-quiet", "-selection", "clipboard", "-i", file.string()},
        std::map<std::string, std::string>{});
    // The call returns false if the text cannot be read back within ten seconds.
    return test::WaitFor([&] { return Clipboard() == text; }, std::chrono::seconds(10));
}

std::optional<std::string> DesktopDriver::Clipboard() const {
    // Requesting UTF8_STRING gets the text as UTF-8. A failing xclip, as when no owner serves that
    // target, gives nullopt.
    const auto result = RunTool("xclip", {"-o", "-selection", "clipboard", "-t", "UTF8_STRING"});
    if (result.exitCode != 0) return std::nullopt;
    return result.out;
}

}  // namespace kelo::e2e
