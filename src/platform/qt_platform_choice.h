#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Kelo finds and activates the editor's window through X11, so on Linux it
// runs on Qt's X11 platform whenever an X display is reachable, also on a
// Wayland desktop (through XWayland), unless the user chose a platform.
namespace kelo::platform {

// The rule on plain values: the Qt platform to ask for, or nothing (keep
// Qt's own choice). `userChoice` is QT_QPA_PLATFORM, `display` DISPLAY (both
// empty when unset); `displayReachable` is asked only when it matters.
[[nodiscard]] std::optional<std::string> ChooseQtPlatform(
    std::string_view userChoice, std::string_view display,
    const std::function<bool()>& displayReachable);

// Applies the rule to this process's environment. Call before the
// QApplication exists; does nothing on Windows.
void PreferX11Platform();

// Whether Qt would find no display to open, so that kelo can say so instead
// of letting Qt abort: neither DISPLAY nor WAYLAND_DISPLAY while the platform
// is Qt's own choice, or only X11 chosen ("xcb") without DISPLAY. Any other
// platform chosen (offscreen, wayland, vnc, ...) is left to Qt. Values as in
// ChooseQtPlatform; `waylandDisplay` is WAYLAND_DISPLAY.
[[nodiscard]] bool NoDisplayToOpen(std::string_view userChoice, std::string_view display,
                                   std::string_view waylandDisplay);

// The rule on this process's environment; never true on Windows.
[[nodiscard]] bool DisplayMissing();

inline constexpr const char* kNoDisplayMessage =
    "kelo: no X display (DISPLAY is not set); kelo-cli works without one, see kelo-cli --help";

}  // namespace kelo::platform
