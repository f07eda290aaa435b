#pragma once

#include <QColor>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <array>
#include <vector>

#include "render/frame.h"
#include "render/scene.h"

class QImage;
class QPainter;

namespace kelo::ui {

// Pixels that rectangles and single pixels may be written into directly,
// past the painter: 32-bit premultiplied, one pixel per view unit.
struct PixelTarget {
    QRgb* pixels = nullptr;
    qsizetype stride = 0;  // pixels from one row to the next
    int width = 0;
    int height = 0;
};

// The image's pixels as a target, or an empty target (pixels null) when its
// format or pixel ratio does not allow writing them directly. Taken before a
// painter begins on the image.
[[nodiscard]] PixelTarget PixelTargetOf(QImage& image);

// A scene made ready for QPainter once per text: its lines grouped by stroke
// and dash (and by whether they run along an axis), its arcs and arrow heads
// as paths, its texts as QStrings. Painting then only sets pens and a
// transform. A picture of very many shapes is painted aliased, and then its
// axial solid lines as filled rectangles, its plain arcs as pixel runs and its
// marks as stamps: each far cheaper for the painter than a stroked line.
class ScenePaint {
  public:
    ScenePaint() = default;
    explicit ScenePaint(const render::Scene& scene);

    // Paints into `painter` through `frame`; `view` is the painted area (texts
    // and marks outside it are passed over). `faint` paints everything in the
    // colour of the picture beneath. With a `target` (the image the painter
    // paints on, its transform the identity), some shapes are written into
    // its pixels directly.
    void Paint(QPainter& painter, const render::Frame& frame, const QRectF& view, bool faint,
               const PixelTarget& target = {}) const;

  private:
    struct Text {
        QString text;
        QPointF at;
        double size = 0;
        int rotation = 0;
        render::HorizontalPlace horizontal = render::HorizontalPlace::Left;
        render::VerticalPlace vertical = render::VerticalPlace::Top;
    };
    struct ArcGroup {
        QPainterPath path;
        std::vector<render::ArcShape> arcs;
        render::Dash dash = render::Dash::Solid;
        bool filled = false;
    };
    struct LineGroup {
        std::vector<QLineF> axial;
        std::vector<QLineF> slanted;
    };

    void PaintSmoothShapes(QPainter& painter, const QColor& ink) const;
    void PaintAliasedShapes(QPainter& painter, const render::Frame& frame, const QRectF& view,
                            const QColor& ink, const PixelTarget& target) const;
    void PaintMarks(QPainter& painter, const render::Frame& frame, const QRectF& view,
                    const QColor& ink) const;
    void PaintTexts(QPainter& painter, const render::Frame& frame, const QRectF& view,
                    const QColor& ink) const;

    static constexpr std::size_t kStrokes = 4;
    static constexpr std::size_t kDashes = 5;
    std::array<LineGroup, kStrokes * kDashes> lines_;
    std::vector<ArcGroup> arcs_;
    QPainterPath arrows_;
    std::vector<render::Mark> marks_;
    std::vector<Text> texts_;
    std::size_t shapes_ = 0;  // lines and arcs
};

}  // namespace kelo::ui
