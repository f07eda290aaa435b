#include "platform/desktop_services.h"

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <chrono>

#include "platform/help_choice.h"
#include "platform/help_request.h"
#include "platform/help_window_viewer.h"
#include "platform/qt_services.h"
#ifdef _WIN32
#include "platform/win32/win32_services.h"
#elif defined(KELO_HAVE_X11)
#include "platform/x11/x11_clipboard_hand_over.h"
#include "platform/x11/x11_window_activator.h"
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

#ifdef KELO_HAVE_X11
// Measured under Wine 8.0 with bench/wine-road (debug build, a machine with
// two cores under a load of about 20): Wine's clipboard manager asks for the
// list of forms 1 to 3 ms after the write (median) and fills the Windows
// clipboard 2.5 ms after the answer (median; 40 ms in 9 of 10 runs, 149 ms
// at worst). The settle time covers the worst with room; the bound is the
// longest a desktop where nobody takes the clipboard waits.
constexpr X11ClipboardHandOver::Timing kX11HandOverTiming{std::chrono::milliseconds(500),
                                                          std::chrono::milliseconds(250)};

// The editor is activated at once (bench/wine-road: its window manager hands
// it the focus within a few milliseconds, Wine's X focus follows once the
// editor has read the clipboard, 20 ms later on a busy machine); a request
// that took no effect is repeated after 300 ms, and after a second the
// editor is left as it is.
constexpr X11WindowActivator::Timing kX11ActivationTiming{
    std::chrono::milliseconds(20), std::chrono::milliseconds(300), std::chrono::milliseconds(1000)};

// Kelo answers the clipboard's requests meanwhile (the activated editor
// reads the new text at once); user input waits in the queue.
void PauseWithoutUserInput(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
#endif

}  // namespace

DesktopServices::DesktopServices()
#ifdef _WIN32
    : clipboard_(std::make_unique<Win32Clipboard>()),
#else
    : clipboard_(std::make_unique<QtClipboard>()),
#endif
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
    handOver_ = std::make_unique<ImmediateHandOver>();
#else
#ifdef KELO_HAVE_X11
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->display() != nullptr) {
        activator_ = std::make_unique<X11WindowActivator>(x11->display(), kX11ActivationTiming,
                                                          PauseWithoutUserInput);
        handOver_ = std::make_unique<X11ClipboardHandOver>(x11->connection(), kX11HandOverTiming);
    }
#endif
    if (!activator_) activator_ = std::make_unique<NullWindowActivator>();
    if (!handOver_) handOver_ = std::make_unique<ImmediateHandOver>();
    help_ = MakeHelpWindowViewer(*messageBox_);
    mouseCapture_ = std::make_unique<QtMouseCapture>();
#endif
}

DesktopServices::~DesktopServices() = default;

Services DesktopServices::Get() {
    return Services{*clipboard_,  *activator_,   *help_,    *mouseCapture_,
                    *messageBox_, *busyPointer_, *handOver_};
}

}  // namespace kelo::platform
