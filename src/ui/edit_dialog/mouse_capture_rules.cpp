/*
 * Puts one CaptureReleaser filter on the dialog and on each frame and label found by objectName,
 * and turns mouse tracking on for them. The releaser is parented to the dialog, so the dialog's
 * lifetime bounds it. Names the dialog lacks are skipped.
 */
#include "ui/edit_dialog/mouse_capture_rules.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include "platform/services.h"

namespace kelo::ui {
namespace {

// Releases the capture on moves over the watched widget itself, not over the
// boxes, buttons and check boxes inside it.
class CaptureReleaser : public QObject {
  public:
    CaptureReleaser(QObject* parent, platform::MouseCapture& capture)
        : QObject(parent), capture_(capture) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            auto* widget = static_cast<QWidget*>(watched);
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // childAt is null only when the point is on the watched widget's own area, not on a
            // child control.
            if (widget->childAt(at) == nullptr) capture_.Release();
        }
        // Returns the base result, so the move still reaches the widget after the release.
        return QObject::eventFilter(watched, event);
    }

  private:
    platform::MouseCapture& capture_;
};

}  // namespace

void ConnectMouseCaptureRelease(QWidget& dialog, platform::MouseCapture& capture) {
    auto* releaser = new CaptureReleaser(&dialog, capture);
    const auto watch = [releaser](QWidget* widget) {
        // Without tracking, Qt sends MouseMove only while a button is held.
        widget->setMouseTracking(true);
        widget->installEventFilter(releaser);
    };
    watch(&dialog);
    for (int i = 1; i <= 9; ++i) {
        if (auto* frame = dialog.findChild<QWidget*>(QString("Frame%1").arg(i))) watch(frame);
    }
    for (int i = 1; i <= 23; ++i) {
        if (auto* label = dialog.findChild<QWidget*>(QString("Label%1").arg(i))) watch(label);
    }
}

}  // namespace kelo::ui
