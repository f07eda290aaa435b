#pragma once

#include <QColor>
#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

#include "render/frame.h"
#include "render/scene.h"

class QPainter;

namespace kelo::ui {

// A scene made ready for QPainter once per text: its lines grouped by stroke
// and dash, its arcs, arrow heads and marks as paths, its texts as QStrings.
// Painting then only sets pens and a transform; nothing is rebuilt.
class ScenePaint {
  public:
    ScenePaint() = default;
    explicit ScenePaint(const render::Scene& scene);

    // Paints into `painter` through `frame`; `view` is the painted area (texts
    // and marks outside it are passed over). `faint` paints everything in the
    // colour of the picture beneath.
    void Paint(QPainter& painter, const render::Frame& frame, const QRectF& view, bool faint) const;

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
        render::Dash dash = render::Dash::Solid;
        bool filled = false;
    };

    void PaintMarks(QPainter& painter, const render::Frame& frame, const QRectF& view,
                    const QColor& ink) const;
    void PaintTexts(QPainter& painter, const render::Frame& frame, const QRectF& view,
                    const QColor& ink) const;

    static constexpr std::size_t kStrokes = 4;
    static constexpr std::size_t kDashes = 5;
    std::array<std::vector<QLineF>, kStrokes * kDashes> lines_;
    std::vector<ArcGroup> arcs_;
    QPainterPath arrows_;
    std::vector<render::Mark> marks_;
    std::vector<Text> texts_;
    std::size_t shapes_ = 0;  // lines and arcs
};

}  // namespace kelo::ui
