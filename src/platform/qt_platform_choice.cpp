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
    if (!displayReachable()) return std::nullopt;
    return "xcb";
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
