/*
 * Shows a preview picture scaled by frame_, painting it into a cached image. That image is painted
 * again only after Redraw marks it stale, or when the widget's pixel size changes. While fitted_
 * is set, a new picture or a resize fits the frame again. A wheel turn or a drag clears it, and a
 * double click sets it back. Each pointer move passes the drawing point under the pointer to the
 * handler, and leaving the widget passes nothing.
 */
#include "ui/preview/preview_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "render/style.h"

namespace kelo::ui {
namespace {

// A wheel notch forward multiplies the zoom by 1.25 and one back by 0.8; two forward give 1.5625.
constexpr double kWheelStep = 1.25;  // zoom per wheel notch

render::Point ToPoint(QPointF p) {
    return {p.x(), p.y()};
}

}  // namespace

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("previewCanvas"));
    setMouseTracking(true);
    // The cached image covers the whole widget, so Qt need not clear the background before each
    // paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 120);
}

void PreviewCanvas::SetPicture(std::shared_ptr<const PreviewPicture> picture) {
    picture_ = std::move(picture);
    if (fitted_) FitToView();
    Redraw();
}

void PreviewCanvas::FitToView() {
    fitted_ = true;
    frame_ = picture_ ? render::FitFrame(picture_->bounds, width(), height(), render::kFitMargin)
                      : render::Frame{};
    Redraw();
}

void PreviewCanvas::PaintPicture(QImage& image) const {
    const PixelTarget target = PixelTargetOf(image);
    QPainter painter(&image);
    // The rectangle is in logical pixels: with the image's device pixel ratio set, it fills every
    // physical pixel of the image.
    const QRectF view(QPointF(0, 0), image.deviceIndependentSize());
    painter.fillRect(view, QColor(render::kBackgroundColour));
    if (!picture_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    if (picture_->under) picture_->under->Paint(painter, frame_, view, true, target);
    picture_->drawing.Paint(painter, frame_, view, false, target);
}

void PreviewCanvas::Redraw() {
    viewValid_ = false;
    update();
}

void PreviewCanvas::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // A 400 by 300 widget at ratio 1.5 needs a 600 by 450 image; moving to a screen with another
    // ratio paints a new one.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (!viewValid_ || view_.size() != pixels) {
        view_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        view_.setDevicePixelRatio(ratio);
        PaintPicture(view_);
        viewValid_ = true;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), view_);
}

void PreviewCanvas::resizeEvent(QResizeEvent*) {
    if (fitted_) FitToView();
}

void PreviewCanvas::wheelEvent(QWheelEvent* event) {
    // 120 is one standard notch; a finer wheel's 60 gives half a notch, a zoom of about 1.118, and
    // a purely sideways scroll zooms nothing.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) return;
    fitted_ = false;
    frame_ = render::ZoomAbout(frame_, ToPoint(event->position()), std::pow(kWheelStep, notches));
    Redraw();
    event->accept();
}

void PreviewCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
}

void PreviewCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (dragFrom_) {
        const QPointF moved = event->position() - *dragFrom_;
        // The start point moves on at each step, so Pan gets only the distance since the last move
        // and not since the press.
        dragFrom_ = event->position();
        fitted_ = false;
        frame_ = render::Pan(frame_, moved.x(), moved.y());
        Redraw();
    }
    if (pointerHandler_) pointerHandler_(frame_.Unmap(ToPoint(event->position())));
}

void PreviewCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragFrom_.reset();
        unsetCursor();
    }
}

void PreviewCanvas::mouseDoubleClickEvent(QMouseEvent*) {
    FitToView();
}

void PreviewCanvas::leaveEvent(QEvent*) {
    if (pointerHandler_) pointerHandler_(std::nullopt);
}

}  // namespace kelo::ui
