/*
 * Relays changes of the system clipboard to one handler, ignoring the selection and find-buffer
 * modes.
 */
#include "platform/clipboard_watch.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kelo::platform {

QtClipboardWatch::QtClipboardWatch() {
    connection_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed,
                                   [this](QClipboard::Mode mode) {
                                       if (mode == QClipboard::Clipboard && handler_) handler_();
                                   });
}

QtClipboardWatch::~QtClipboardWatch() {
    // The lambda captures this, so the connection must end before the object does.
    QObject::disconnect(connection_);
}

void QtClipboardWatch::OnChange(std::function<void()> handler) {
    handler_ = std::move(handler);
}

}  // namespace kelo::platform
