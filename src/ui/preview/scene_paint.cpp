#include "ui/preview/scene_paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>

#include "render/style.h"

namespace kelo::ui {
namespace {

// Texts smaller than this on screen are passed over, larger ones capped.
constexpr double kSmallestTextPixels = 4;
constexpr double kLargestTextPixels = 2000;
// Marks show only once the drawing is large enough for them to be told apart.
constexpr double kSmallestMarkPixels = 2;

QPointF ToQt(render::Point p) {
    return {p.x, p.y};
}

// A pen whose width and dashes are screen pixels whatever the transform.
QPen CosmeticPen(const QColor& colour, double width, render::Dash dash) {
    QPen pen(colour, width);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::RoundCap);
    const auto pattern = render::DashPatternPixels(dash);
    if (!pattern.empty()) {
        QList<qreal> dashes;
        for (const double length : pattern) dashes.append(length / width);
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(dashes);
    }
    return pen;
}

QTransform ToTransform(const render::Frame& frame) {
    return QTransform(frame.scale, 0, 0, frame.scale, frame.offset.x - frame.origin.x * frame.scale,
                      frame.offset.y - frame.origin.y * frame.scale);
}

QFont TextFont() {
    QFont font;
    QStringList families;
    for (const char* family : render::kFontFamilies) families.append(QString::fromUtf8(family));
    font.setFamilies(families);
    return font;
}

}  // namespace

ScenePaint::ScenePaint(const render::Scene& scene) {
    for (const render::Segment& segment : scene.segments) {
        lines_[static_cast<std::size_t>(segment.stroke) * kDashes +
               static_cast<std::size_t>(segment.dash)]
            .emplace_back(ToQt(segment.from), ToQt(segment.to));
    }
    for (const render::ArcShape& arc : scene.arcs) {
        auto group = std::find_if(arcs_.begin(), arcs_.end(), [&](const ArcGroup& g) {
            return g.dash == arc.dash && g.filled == arc.filled;
        });
        if (group == arcs_.end()) group = arcs_.insert(arcs_.end(), {{}, arc.dash, arc.filled});
        const QRectF box(arc.centre.x - arc.radius, arc.centre.y - arc.radius, 2 * arc.radius,
                         2 * arc.radius);
        if (arc.sweepDegrees >= 360.0) {
            group->path.addEllipse(box);
        } else if (arc.filled) {
            group->path.moveTo(ToQt(arc.centre));
            group->path.arcTo(box, arc.startDegrees, arc.sweepDegrees);
            group->path.closeSubpath();
        } else {
            group->path.arcMoveTo(box, arc.startDegrees);
            group->path.arcTo(box, arc.startDegrees, arc.sweepDegrees);
        }
    }
    for (const render::ArrowHead& head : scene.arrows) {
        arrows_.moveTo(ToQt(head.tip));
        arrows_.lineTo(ToQt(head.left));
        arrows_.lineTo(ToQt(head.right));
        arrows_.closeSubpath();
    }
    marks_ = scene.marks;
    texts_.reserve(scene.labels.size());
    for (const render::Label& label : scene.labels) {
        if (label.text.empty()) continue;
        texts_.push_back({QString::fromUtf8(label.text), ToQt(label.at), label.size, label.rotation,
                          label.horizontal, label.vertical});
    }
}

void ScenePaint::Paint(QPainter& painter, const render::Frame& frame, const QRectF& view,
                       bool faint) const {
    const QColor ink(faint ? render::kUnderColour : render::kInkColour);
    const QColor textInk(faint ? render::kUnderColour : render::kTextColour);
    painter.save();
    painter.setTransform(ToTransform(frame));
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].empty()) continue;
        const auto stroke = static_cast<render::Stroke>(i / kDashes);
        painter.setPen(CosmeticPen(ink, render::StrokeWidthPixels(stroke),
                                   static_cast<render::Dash>(i % kDashes)));
        painter.drawLines(lines_[i].data(), static_cast<int>(lines_[i].size()));
    }
    for (const ArcGroup& group : arcs_) {
        painter.setPen(CosmeticPen(ink, 1, group.dash));
        painter.setBrush(group.filled ? QBrush(ink) : QBrush(Qt::NoBrush));
        painter.drawPath(group.path);
    }
    if (!arrows_.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPath(arrows_);
    }
    painter.restore();
    PaintMarks(painter, frame, view, ink);
    PaintTexts(painter, frame, view, textInk);
}

void ScenePaint::PaintMarks(QPainter& painter, const render::Frame& frame, const QRectF& view,
                            const QColor& ink) const {
    if (render::kPinEndRadius * frame.scale < kSmallestMarkPixels) return;
    painter.save();
    const QRectF near = view.adjusted(-50, -50, 50, 50);
    for (const render::Mark& mark : marks_) {
        const QPointF at = ToQt(frame.Map(mark.at));
        if (!near.contains(at)) continue;
        switch (mark.kind) {
            case render::MarkKind::Junction: {
                const double r = render::kJunctionRadius * frame.scale;
                painter.setPen(Qt::NoPen);
                painter.setBrush(ink);
                painter.drawEllipse(at, r, r);
                break;
            }
            case render::MarkKind::PinEnd: {
                const double r = render::kPinEndRadius * frame.scale;
                painter.setPen(CosmeticPen(ink, 1, render::Dash::Solid));
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(at, r, r);
                break;
            }
            case render::MarkKind::PartOrigin: {
                const double h = render::kPartOriginHalf * frame.scale;
                painter.setPen(CosmeticPen(ink, 1, render::Dash::Solid));
                painter.drawLine(QPointF(at.x() - h, at.y()), QPointF(at.x() + h, at.y()));
                painter.drawLine(QPointF(at.x(), at.y() - h), QPointF(at.x(), at.y() + h));
                break;
            }
        }
    }
    painter.restore();
}

void ScenePaint::PaintTexts(QPainter& painter, const render::Frame& frame, const QRectF& view,
                            const QColor& ink) const {
    if (texts_.empty()) return;
    painter.save();
    painter.setPen(ink);
    QFont font = TextFont();
    int fontPixels = 0;
    for (const Text& text : texts_) {
        const double pixels = text.size * frame.scale;
        if (pixels < kSmallestTextPixels) continue;
        const QPointF at = ToQt(frame.Map({text.at.x(), text.at.y()}));
        const double reach = pixels * (text.text.size() + 1);
        if (!view.adjusted(-reach, -reach, reach, reach).contains(at)) continue;
        const int wanted = static_cast<int>(std::min(pixels, kLargestTextPixels));
        if (wanted != fontPixels) {
            fontPixels = wanted;
            font.setPixelSize(fontPixels);
            painter.setFont(font);
        }
        const QFontMetricsF metrics(font);
        double x = 0;
        if (text.horizontal != render::HorizontalPlace::Left) {
            const double width = metrics.horizontalAdvance(text.text);
            x = text.horizontal == render::HorizontalPlace::Centre ? -width / 2 : -width;
        }
        painter.save();
        painter.translate(at);
        painter.rotate(-text.rotation);  // counter-clockwise on screen
        painter.drawText(QPointF(x, render::BaselineShare(text.vertical) * fontPixels), text.text);
        painter.restore();
    }
    painter.restore();
}

}  // namespace kelo::ui
