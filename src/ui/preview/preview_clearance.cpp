#include "ui/preview/preview_clearance.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "ui/on_screen/screen_place.h"
#include "ui/preview/preview_window.h"

namespace kelo::ui {
namespace {

constexpr QLatin1String kEditDialog("Form2");
constexpr QLatin1String kMainWindow("Form1");

const QWidget* VisibleWindow(QLatin1String name) {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name) return window;
    }
    return nullptr;
}

// The open edit dialog, always, then the main window; the main window alone
// only when the preview has to move anyway.
PreviewWindow::WindowsInTheWay WindowsInTheWay() {
    PreviewWindow::WindowsInTheWay way;
    if (const QWidget* dialog = VisibleWindow(kEditDialog)) {
        way.windows.push_back(OuterRect(*dialog));
        way.always = true;
    }
    if (const QWidget* main = VisibleWindow(kMainWindow)) way.windows.push_back(OuterRect(*main));
    return way;
}

}  // namespace

PreviewClearance::PreviewClearance(PreviewWindow& preview) : preview_(preview) {
    preview_.KeepClearOf(WindowsInTheWay);
    qApp->installEventFilter(this);
}

PreviewClearance::~PreviewClearance() {
    qApp->removeEventFilter(this);
    preview_.KeepClearOf(nullptr);
}

bool PreviewClearance::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Sent as the dialog shows, at the place it opens.
    if (widget != nullptr && widget->isWindow() && widget->objectName() == kEditDialog) {
        preview_.StepAside();
    }
    return false;
}

}  // namespace kelo::ui
