#include "platform/desktop_services.h"

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include "platform/qt_services.h"
#ifdef _WIN32
#include "platform/win32_services.h"
#elif defined(KELO_HAVE_X11)
#include "platform/x11_window_activator.h"
#endif

namespace kelo::platform {
namespace {

std::string ProgramFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
}

}  // namespace

DesktopServices::DesktopServices()
    : clipboard_(std::make_unique<QtClipboard>()),
      messageBox_(std::make_unique<QtMessageBox>()),
      busyPointer_(std::make_unique<QtBusyPointer>()) {
#ifdef _WIN32
    activator_ = std::make_unique<Win32WindowActivator>();
    // Without Kelo.HLP beside the program, the help of every other platform.
    fallbackHelp_ = std::make_unique<DesktopHelpViewer>(ProgramFolder());
    help_ = std::make_unique<Win32HelpViewer>(ProgramFolder(), *fallbackHelp_);
    mouseCapture_ = std::make_unique<Win32MouseCapture>();
#else
#ifdef KELO_HAVE_X11
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->display() != nullptr) {
        activator_ = std::make_unique<X11WindowActivator>(x11->display());
    }
#endif
    if (!activator_) activator_ = std::make_unique<NullWindowActivator>();
    help_ = std::make_unique<DesktopHelpViewer>(ProgramFolder());
    mouseCapture_ = std::make_unique<QtMouseCapture>();
#endif
}

DesktopServices::~DesktopServices() = default;

Services DesktopServices::Get() {
    return Services{*clipboard_, *activator_, *help_, *mouseCapture_, *messageBox_, *busyPointer_};
}

}  // namespace kelo::platform
