#include "platform/qt_services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QWidget>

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

}  // namespace kelo::platform
