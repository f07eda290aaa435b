#include "platform/desktop_services.h"

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include "platform/help_choice.h"
#include "platform/help_request.h"
#include "platform/help_window_viewer.h"
#include "platform/qt_services.h"
#ifdef _WIN32
#include "platform/win32_services.h"
#elif defined(KELO_HAVE_X11)
#include "platform/x11_window_activator.h"
#endif

namespace kelo::platform {
namespace {

#ifdef _WIN32
std::string ProgramFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
}
#endif

// Kelo's help window with the help text found beside the program or in the
// installed data folder.
std::unique_ptr<HelpWindowViewer> MakeHelpWindowViewer(MessageBox& messageBox) {
    QStringList candidates;
    for (const std::string& path :
         HelpTextCandidates(QCoreApplication::applicationDirPath().toStdString())) {
        candidates << QString::fromStdString(path);
    }
    return std::make_unique<HelpWindowViewer>(candidates, messageBox);
}

}  // namespace

DesktopServices::DesktopServices()
    : clipboard_(std::make_unique<QtClipboard>()),
      messageBox_(std::make_unique<QtMessageBox>()),
      busyPointer_(std::make_unique<QtBusyPointer>()) {
#ifdef _WIN32
    activator_ = std::make_unique<Win32WindowActivator>();
    help_ = std::make_unique<RoutedHelpViewer>(
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QString::fromUtf8(kHelpFileName.data(),
                                        static_cast<qsizetype>(kHelpFileName.size()))),
        std::make_unique<Win32HelpViewer>(ProgramFolder()), MakeHelpWindowViewer(*messageBox_));
    mouseCapture_ = std::make_unique<Win32MouseCapture>();
#else
#ifdef KELO_HAVE_X11
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->display() != nullptr) {
        activator_ = std::make_unique<X11WindowActivator>(x11->display());
    }
#endif
    if (!activator_) activator_ = std::make_unique<NullWindowActivator>();
    help_ = MakeHelpWindowViewer(*messageBox_);
    mouseCapture_ = std::make_unique<QtMouseCapture>();
#endif
}

DesktopServices::~DesktopServices() = default;

Services DesktopServices::Get() {
    return Services{*clipboard_, *activator_, *help_, *mouseCapture_, *messageBox_, *busyPointer_};
}

}  // namespace kelo::platform
