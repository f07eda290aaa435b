#include "platform/qt_services.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QSpacerItem>
#include <QWidget>

namespace kelo::platform {

bool QtClipboard::HoldsText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

ClipboardRead QtClipboard::Text() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    std::string text = clipboard->text().toStdString();
    // On X11 the text comes from the program that owns the clipboard. When it
    // answers too late (Wine's clipboard manager under load does), Qt gives
    // up and returns no text although the owner offers one: a failed
    // transfer, not an empty text, so it is asked once more, and a second
    // silence counts as a busy clipboard.
    if (text.empty() && HoldsText()) text = clipboard->text().toStdString();
    if (text.empty() && HoldsText()) return {ClipboardStatus::Busy, {}};
    return {ClipboardStatus::Done, std::move(text)};
}

ClipboardStatus QtClipboard::Clear() {
    QGuiApplication::clipboard()->clear();
    return ClipboardStatus::Done;
}

ClipboardStatus QtClipboard::SetText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    clipboard->clear();
    clipboard->setMimeData(data);  // Qt's from here
    // Qt reports no failure. On X11 the text stays with Kelo, which offers it
    // as the selection's owner; when the server did not make Kelo the owner,
    // Qt gives back the other owner's data instead of Kelo's: nothing was
    // written. Elsewhere Qt always gives back what it was given.
    return clipboard->mimeData() == data ? ClipboardStatus::Done : ClipboardStatus::Refused;
}

void QtMessageBox::Show(QWidget* parent, const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, parent);
    // Wide enough for the whole title beside the title bar's buttons: a short
    // text with one button would leave "Kelo Err" cut to "...".
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width =
            MessageBoxMinimumWidth(QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()));
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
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
