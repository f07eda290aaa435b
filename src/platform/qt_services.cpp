#include "platform/qt_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "platform/help_request.h"

namespace kelo::platform {

bool QtClipboard::HoldsText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

std::string QtClipboard::Text() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtClipboard::Clear() {
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtMessageBox::Show(QWidget* parent, const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, parent);
    box.exec();
}

void QtBusyPointer::Begin(QWidget*) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtBusyPointer::End(QWidget*) {
    QGuiApplication::restoreOverrideCursor();
}

void QtMouseCapture::Release() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

DesktopHelpViewer::DesktopHelpViewer(std::string programFolder)
    : programFolder_(std::move(programFolder)) {}

void DesktopHelpViewer::ShowHelp(QWidget*) {
    const QString path =
        QDir(QString::fromStdString(programFolder_))
            .filePath(QString::fromUtf8(kHelpFileName.data(),
                                        static_cast<qsizetype>(kHelpFileName.size())));
    if (!QFileInfo(path).isFile()) return;
    // The result is not used, as with the Windows help call.
    static_cast<void>(QDesktopServices::openUrl(QUrl::fromLocalFile(path)));
}

}  // namespace kelo::platform
