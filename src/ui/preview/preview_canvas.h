#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "render/frame.h"
#include "ui/preview/preview_picture.h"

namespace kelo::ui {

// Paints a preview picture: zoomed to fit until the user zooms (wheel, about
// the pointer) or pans (drag); a double click fits again.
class PreviewCanvas final : public QWidget {
  public:
    explicit PreviewCanvas(QWidget* parent);

    // Shows the picture (nothing for null), fitted when the view is fitted.
    void SetPicture(std::shared_ptr<const PreviewPicture> picture);
    [[nodiscard]] const PreviewPicture* Picture() const { return picture_.get(); }

    // Zooms to fit and keeps fitting on resizes until the next zoom or pan.
    void FitToView();
    [[nodiscard]] bool Fitted() const { return fitted_; }
    [[nodiscard]] const render::Frame& Frame() const { return frame_; }

    // Runs with the drawing point under the pointer, or nothing when it left.
    void OnPointer(std::function<void(std::optional<render::Point>)> handler) {
        pointerHandler_ = std::move(handler);
    }

    // Paints the picture as the widget shows it into the whole image.
    void PaintPicture(QImage& image) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // The view changed: painted anew on the next paint event.
    void Redraw();

    std::shared_ptr<const PreviewPicture> picture_;
    // The picture as last painted: a paint event without a change (an
    // expose, a window moved over it) only copies it.
    QImage view_;
    bool viewValid_ = false;
    render::Frame frame_;
    bool fitted_ = true;
    std::optional<QPointF> dragFrom_;
    std::function<void(std::optional<render::Point>)> pointerHandler_;
};

}  // namespace kelo::ui
