/*
 * Decides from QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY whether to steer Qt to xcb and whether
 * Qt would find no display. The rules work on plain strings. DisplayMissing and PreferX11Platform
 * feed them the environment, and PreferX11Platform writes its answer back into QT_QPA_PLATFORM.
 */
#include "platform/qt_platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef KELO_HAVE_X11
#include "platform/x11/x11_display_probe.h"
#endif

namespace kelo::platform {

std::optional<std::string> ChooseQtPlatform(std::string_view userChoice, std::string_view display,
                                            const std::function<bool()>& displayReachable) {
    if (!userChoice.empty() || display.empty()) return std::nullopt;
    // The probe runs only after the cheap string checks, so no display connection is tried when
    // the user chose a platform or DISPLAY is empty.
    if (!displayReachable()) return std::nullopt;
    return "xcb";
}

bool NoDisplayToOpen(std::string_view userChoice, std::string_view display,
                     std::string_view waylandDisplay) {
    if (!display.empty()) return false;
    if (userChoice.empty()) return waylandDisplay.empty();
    // "xcb", "xcb:options", or a list of such separated by ";".
    while (!userChoice.empty()) {
        const std::size_t end = userChoice.find(';');
        const std::string_view entry = userChoice.substr(0, end);
        // Only the part before ':' is compared: "xcb:foo;xcb" gives true, while "xcb;wayland"
        // returns false at its second entry.
        if (entry.substr(0, entry.find(':')) != "xcb") return false;
        userChoice =
            end == std::string_view::npos ? std::string_view() : userChoice.substr(end + 1);
    }
    return true;
}

bool DisplayMissing() {
#ifdef _WIN32
    return false;
#else
    return NoDisplayToOpen(qgetenv("QT_QPA_PLATFORM").toStdString(),
                           qgetenv("DISPLAY").toStdString(),
                           qgetenv("WAYLAND_DISPLAY").toStdString());
#endif
}

void PreferX11Platform() {
#ifdef KELO_HAVE_X11
    const QByteArray userChoice = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    const auto platform =
        ChooseQtPlatform(userChoice.toStdString(), display.toStdString(), X11DisplayReachable);
    if (platform) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
#endif
}

}  // namespace kelo::platform
