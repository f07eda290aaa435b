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
// With more texts than this in view, each is drawn as a line under its place
// and length instead of its characters: a repaint stays quick, and zooming in
// shows the characters.
constexpr std::size_t kMostLetteredTexts = 1500;
// Above this many lines and arcs the picture is drawn without antialiasing.
constexpr std::size_t kMostSmoothShapes = 20000;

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
    shapes_ = scene.segments.size() + scene.arcs.size();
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
    painter.setRenderHint(QPainter::Antialiasing, shapes_ <= kMostSmoothShapes);
    painter.setTransform(ToTransform(frame));
    painter.setBrush(Qt::NoBrush);
    const bool smooth = shapes_ <= kMostSmoothShapes;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].empty()) continue;
        const auto stroke = static_cast<render::Stroke>(i / kDashes);
        const auto dash = static_cast<render::Dash>(i % kDashes);
        const double width = render::StrokeWidthPixels(stroke);
        if (smooth || width <= 1) {
            painter.setPen(CosmeticPen(ink, width, dash));
            painter.drawLines(lines_[i].data(), static_cast<int>(lines_[i].size()));
            continue;
        }
        // Wide pens are slow on many lines: one-pixel passes, each one pixel
        // further down and right, widen the horizontal and vertical lines
        // that wires and buses mostly are; so many lines are drawn at half
        // their width (buses still twice as wide as wires).
        painter.setPen(CosmeticPen(ink, 1, dash));
        const QTransform transform = ToTransform(frame);
        const int passes = static_cast<int>(width) / 2;
        for (int pass = 0; pass < passes; ++pass) {
            const double shift = pass - (passes - 1) / 2.0;
            painter.setTransform(transform * QTransform::fromTranslate(shift, shift));
            painter.drawLines(lines_[i].data(), static_cast<int>(lines_[i].size()));
        }
        painter.setTransform(transform);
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
    // Marks and texts keep a size of their own on screen: they are placed in
    // view pixels, through the frame, not through the painter's transform.
    painter.resetTransform();
    PaintMarks(painter, frame, view, ink);
    PaintTexts(painter, frame, view, textInk);
    painter.restore();
}

void ScenePaint::PaintMarks(QPainter& painter, const render::Frame& frame, const QRectF& view,
                            const QColor& ink) const {
    if (marks_.empty()) return;
    const double junction =
        std::max(render::kJunctionRadius * frame.scale, render::kMinJunctionPixels);
    const double pinEnd = std::max(render::kPinEndRadius * frame.scale, render::kMinPinEndPixels);
    const double cross =
        std::max(render::kPartOriginHalf * frame.scale, render::kMinPartOriginPixels);
    const QRectF near = view.adjusted(-cross, -cross, cross, cross);
    std::vector<QLineF> crosses;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (const render::Mark& mark : marks_) {
        if (mark.kind != render::MarkKind::Junction) continue;
        const QPointF at = ToQt(frame.Map(mark.at));
        if (near.contains(at)) painter.drawEllipse(at, junction, junction);
    }
    painter.setPen(CosmeticPen(ink, 1, render::Dash::Solid));
    painter.setBrush(Qt::NoBrush);
    for (const render::Mark& mark : marks_) {
        const QPointF at = ToQt(frame.Map(mark.at));
        if (mark.kind == render::MarkKind::Junction || !near.contains(at)) continue;
        if (mark.kind == render::MarkKind::PinEnd) {
            painter.drawEllipse(at, pinEnd, pinEnd);
        } else {
            crosses.emplace_back(at.x() - cross, at.y(), at.x() + cross, at.y());
            crosses.emplace_back(at.x(), at.y() - cross, at.x(), at.y() + cross);
        }
    }
    if (!crosses.empty()) painter.drawLines(crosses.data(), static_cast<int>(crosses.size()));
    painter.restore();
}

void ScenePaint::PaintTexts(QPainter& painter, const render::Frame& frame, const QRectF& view,
                            const QColor& ink) const {
    struct Visible {
        const Text* text;
        QPointF at;
        double pixels;
    };
    std::vector<Visible> visible;
    for (const Text& text : texts_) {
        const double pixels = text.size * frame.scale;
        if (pixels < kSmallestTextPixels) continue;
        const QPointF at = ToQt(frame.Map({text.at.x(), text.at.y()}));
        const double reach = pixels * static_cast<double>(text.text.size() + 1);
        if (view.adjusted(-reach, -reach, reach, reach).contains(at)) {
            visible.push_back({&text, at, std::min(pixels, kLargestTextPixels)});
        }
    }
    if (visible.empty()) return;
    painter.save();
    if (visible.size() > kMostLetteredTexts) {
        // Too many to letter: a line along each text's baseline instead.
        std::vector<QLineF> bars;
        bars.reserve(visible.size());
        for (const Visible& v : visible) {
            const double length =
                v.pixels * render::kCharacterWidthShare * static_cast<double>(v.text->text.size());
            double x = 0;
            if (v.text->horizontal == render::HorizontalPlace::Centre) x = -length / 2;
            if (v.text->horizontal == render::HorizontalPlace::Right) x = -length;
            const double y = render::BaselineShare(v.text->vertical) * v.pixels;
            QTransform turn;
            turn.translate(v.at.x(), v.at.y());
            turn.rotate(-v.text->rotation);
            bars.push_back(turn.map(QLineF(x, y, x + length, y)));
        }
        painter.setPen(CosmeticPen(ink, 1, render::Dash::Solid));
        painter.drawLines(bars.data(), static_cast<int>(bars.size()));
        painter.restore();
        return;
    }
    painter.setPen(ink);
    QFont font = TextFont();
    int fontPixels = 0;
    for (const Visible& v : visible) {
        const int wanted = std::max(1, static_cast<int>(v.pixels));
        if (wanted != fontPixels) {
            fontPixels = wanted;
            font.setPixelSize(fontPixels);
            painter.setFont(font);
        }
        double x = 0;
        if (v.text->horizontal != render::HorizontalPlace::Left) {
            const double width = QFontMetricsF(font).horizontalAdvance(v.text->text);
            x = v.text->horizontal == render::HorizontalPlace::Centre ? -width / 2 : -width;
        }
        painter.save();
        painter.translate(v.at);
        painter.rotate(-v.text->rotation);  // counter-clockwise on screen
        painter.drawText(QPointF(x, render::BaselineShare(v.text->vertical) * fontPixels),
                         v.text->text);
        painter.restore();
    }
    painter.restore();
}

}  // namespace kelo::ui
