/*
 * Shows Kelo's help text in one help window, or routes a request to the system help.
 * HelpWindowViewer takes the first candidate path that is a file, reads it whole within a size
 * limit and loads it into a HelpWindow created on first use. A missing or unreadable file is
 * reported in a message box instead. RoutedHelpViewer checks for the system help file on every
 * request and hands the request to one of its two viewers.
 */
#include "platform/help_window_viewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>

#include "platform/help_choice.h"
#include "ui/help/help_window.h"

namespace kelo::platform {
namespace {

// Far beyond the help text; a larger file is not ours.
constexpr qint64 kLargestHelpText = 8 * 1024 * 1024;

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The help text's bytes, or nothing when it cannot be read whole.
bool ReadHelpText(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // Reading one byte past the limit tells a file above 8 MiB from one exactly at it. Such a file
    // counts as unreadable.
    bytes = file.read(kLargestHelpText + 1);
    return file.error() == QFileDevice::NoError && bytes.size() <= kLargestHelpText;
}

QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

}  // namespace

HelpWindowViewer::HelpWindowViewer(QStringList candidates, MessageBox& messageBox)
    : candidates_(std::move(candidates)), messageBox_(messageBox) {}

HelpWindowViewer::~HelpWindowViewer() = default;

void HelpWindowViewer::ShowHelp(QWidget* owner) {
    // A window already on screen is only brought forward, and the file is not read again.
    if (window_ && window_->isVisible()) {  // keeps the reader's place
        window_->raise();
        window_->activateWindow();
        return;
    }
    QString found;
    for (const QString& candidate : candidates_) {
        if (QFileInfo(candidate).isFile()) {
            found = candidate;
            break;
        }
    }
    // When no candidate is a file, the message lists every path looked at, cleaned and with native
    // separators.
    if (found.isEmpty()) {
        QStringList looked;
        for (const QString& candidate : candidates_) looked << ShownPath(candidate);
        messageBox_.Show(
            owner,
            (QString::fromUtf8(kHelpMissingMessage) + "\n" + looked.join("\n")).toStdString(),
            kHelpMessageTitle);
        return;
    }
    QByteArray bytes;
    if (!ReadHelpText(found, bytes)) {
        messageBox_.Show(
            owner,
            (QString::fromUtf8(kHelpUnreadableMessage) + "\n" + ShownPath(found)).toStdString(),
            kHelpMessageTitle);
        return;
    }
    // The window is made once. A hidden one is reused and reads the file afresh, so a changed help
    // file shows on the next request.
    if (!window_) {
        window_ = std::make_unique<HelpWindow>();
        // First placed beside the window that asked, on its screen.
        if (owner != nullptr) window_->PlaceBeside(*owner);
    }
    // The pictures lie in the help text's folder (help-pictures/...).
    window_->Browser()->setSearchPaths({QFileInfo(found).absolutePath()});
    window_->SetHelpText(QString::fromUtf8(bytes), Utf8(kHelpTitle));
    window_->show();
    window_->raise();
    window_->activateWindow();
}

RoutedHelpViewer::RoutedHelpViewer(QString systemHelpFile, std::unique_ptr<HelpViewer> systemHelp,
                                   std::unique_ptr<HelpViewer> helpWindow)
    : systemHelpFile_(std::move(systemHelpFile)),
      systemHelp_(std::move(systemHelp)),
      helpWindow_(std::move(helpWindow)) {}

void RoutedHelpViewer::ShowHelp(QWidget* owner) {
    const bool exists = QFileInfo(systemHelpFile_).isFile();
    if (ChooseHelpRoute(systemHelp_ != nullptr, exists) == HelpRoute::SystemHelp) {
        systemHelp_->ShowHelp(owner);
    } else {
        helpWindow_->ShowHelp(owner);
    }
}

}  // namespace kelo::platform
