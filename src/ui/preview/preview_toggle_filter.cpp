#include "ui/preview/preview_toggle_filter.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include "ui/preview/preview_window.h"

namespace kelo::ui {
namespace {

// The windows whose background offers the preview.
bool IsKeloWindow(const QWidget* window) {
    const QString name = window->objectName();
    return name == QLatin1String("Form1") || name == QLatin1String("Form2");
}

}  // namespace

PreviewToggleFilter::PreviewToggleFilter(PreviewWindow& preview) : preview_(preview) {
    qApp->installEventFilter(this);
}

PreviewToggleFilter::~PreviewToggleFilter() {
    qApp->removeEventFilter(this);
}

bool PreviewToggleFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ContextMenu &&
        type != QEvent::Close) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    QWidget* window = widget->window();
    if (type == QEvent::Close) {
        // The main window closing ends the program: the preview keeps the
        // state it has now, whatever closing the other windows does.
        if (widget == window && window->objectName() == QLatin1String("Form1")) {
            preview_.ProgramEnding();
        }
        return false;
    }
    if (type == QEvent::KeyRelease) {
        lastKeyPress_ = nullptr;
        return false;
    }
    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A press that a control ignored goes on to its parent: the same
        // event, one step up. Only its first delivery counts.
        const bool passedUp = event == lastKeyPress_ && lastReceiver_ != nullptr &&
                              widget == lastReceiver_->parentWidget();
        lastKeyPress_ = event;
        lastReceiver_ = widget;
        const bool first = !passedUp;
        if (first && key->key() == Qt::Key_P && key->modifiers() == Qt::ControlModifier &&
            !key->isAutoRepeat() && (IsKeloWindow(window) || window == &preview_)) {
            preview_.Toggle(window);
        }
        return false;  // the key goes on to its control
    }
    // A context menu that reached a window itself was asked on its background
    // (labels and frames pass it on; text boxes keep their own).
    if (widget != window || !IsKeloWindow(window)) return false;
    auto* menu = new QMenu(window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* action = menu->addAction(QString::fromUtf8(kPreviewMenuText));
    action->setObjectName(QStringLiteral("previewAction"));
    action->setCheckable(true);
    action->setChecked(preview_.IsOpen());
    connect(action, &QAction::triggered, &preview_, [this, window] { preview_.Toggle(window); });
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}

}  // namespace kelo::ui
