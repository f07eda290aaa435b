/*
 * Turns a render::Scene into Qt-ready groups once, then paints them through a render::Frame as
 * often as the view needs. The constructor sorts segments into stroke-and-dash buckets, each split
 * into axial and slanted lines, merges arcs of the same dash and fill into one path per group, and
 * gathers all arrow heads into one filled path. Paint picks a smooth antialiased pass or an
 * aliased pass by the count of lines and arcs; the aliased pass may bypass the painter and write
 * straight into a PixelTarget. Marks and texts come last, with the painter's transform reset,
 * placed in view pixels so they keep a screen size of their own.
 */
#include "ui/preview/scene_paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "render/pixels.h"
#include "render/style.h"
#include "ui/fonts.h"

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
    // Qt measures a dash pattern in units of the pen width, so each pixel length is divided by the
    // width: a 6-pixel dash on a 2-pixel pen becomes 3 units, which is 6 pixels again on screen.
    QPen pen(colour, width);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::RoundCap);
    const auto pattern = render::DashPatternPixels(dash);
    if (!pattern.empty()) {
        QList<qreal> dashes;
        for (const double length : pattern) dashes.append(length / width);
        // Round caps would reach half the width past both ends of every dash and fill the gaps, so
        // dashed pens use flat caps.
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(dashes);
    }
    return pen;
}

// Maps a picture point p to (p − origin) × scale + offset: with origin (100, 0), scale 2 and
// offset (10, 10), the point (105, 0) lands at (20, 10).
QTransform ToTransform(const render::Frame& frame) {
    return QTransform(frame.scale, 0, 0, frame.scale, frame.offset.x - frame.origin.x * frame.scale,
                      frame.offset.y - frame.origin.y * frame.scale);
}

QFont TextFont() {
    QFont font;
    font.setFamilies(ui::DrawingTextFamilies());
    return font;
}

// A mark drawn once into a small image and then copied to each place: far
// quicker than drawing each one. The mark's centre is the middle of pixel
// (half, half).
struct Stamp {
    QImage image;
    int half = 0;
};

// Marks larger than this many pixels from centre to edge are capped (only
// when zoomed in far, where a mark is bigger than its part anyway).
constexpr int kLargestStampHalf = 64;

// The image keeps one pixel of margin beyond the rounded-up radius for the antialiased edge:
// radius 2.3 gives half 4, a 9×9 image and the centre at 4.5, the middle of pixel 4. The radius
// handed to `draw` is capped like the image, so a capped mark still fits.
template <typename Draw>
Stamp MakeStamp(double radius, Draw draw) {
    Stamp stamp;
    stamp.half = std::min(kLargestStampHalf, static_cast<int>(std::ceil(radius)) + 1);
    const int side = 2 * stamp.half + 1;
    stamp.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are not set; without this the stamp's corners would copy whatever was
    // in memory.
    stamp.image.fill(Qt::transparent);
    QPainter painter(&stamp.image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double centre = stamp.half + 0.5;
    draw(painter, QPointF(centre, centre),
         std::min(radius, static_cast<double>(kLargestStampHalf)));
    return stamp;
}

Stamp JunctionStamp(double radius, const QColor& ink) {
    return MakeStamp(radius, [&](QPainter& painter, QPointF centre, double r) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(centre, r, r);
    });
}

Stamp PinEndStamp(double radius, const QColor& ink) {
    return MakeStamp(radius, [&](QPainter& painter, QPointF centre, double r) {
        painter.setPen(CosmeticPen(ink, 1, render::Dash::Solid));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, r, r);
    });
}

Stamp PartOriginStamp(double half, const QColor& ink) {
    return MakeStamp(half, [&](QPainter& painter, QPointF centre, double r) {
        // centre.x() is half + 0.5, so this truncates to half; the two one-pixel bars,
        // unantialiased, cross on pixel (half, half). With r 3 each bar is 7 pixels long.
        const int middle = static_cast<int>(centre.x());
        const int reach = static_cast<int>(std::round(r));
        painter.fillRect(middle - reach, middle, 2 * reach + 1, 1, ink);
        painter.fillRect(middle, middle - reach, 1, 2 * reach + 1, ink);
    });
}

}  // namespace

ScenePaint::ScenePaint(const render::Scene& scene) {
    for (const render::Segment& segment : scene.segments) {
        // The bucket index is stroke × kDashes + dash (stroke 2, dash 3 gives 13); the painting
        // loops take it apart again with / and %, so both enums must stay below kStrokes and
        // kDashes.
        LineGroup& group = lines_[static_cast<std::size_t>(segment.stroke) * kDashes +
                                  static_cast<std::size_t>(segment.dash)];
        (render::IsAxial(segment) ? group.axial : group.slanted)
            .emplace_back(ToQt(segment.from), ToQt(segment.to));
    }
    for (const render::ArcShape& arc : scene.arcs) {
        // Arcs of the same dash and fill share one group and path, so one pen and brush paint them
        // all; a new pair opens a group at the end, in order of first appearance.
        auto group = std::find_if(arcs_.begin(), arcs_.end(), [&](const ArcGroup& g) {
            return g.dash == arc.dash && g.filled == arc.filled;
        });
        if (group == arcs_.end()) group = arcs_.insert(arcs_.end(), {{}, {}, arc.dash, arc.filled});
        group->arcs.push_back(arc);
        const QRectF box(arc.centre.x - arc.radius, arc.centre.y - arc.radius, 2 * arc.radius,
                         2 * arc.radius);
        // A sweep of a full turn or more becomes a whole ellipse, for filled and open arcs alike.
        if (arc.sweepDegrees >= 360.0) {
            group->path.addEllipse(box);
        } else if (arc.filled) {
            // A filled part arc is a pie: from the centre, along the arc and back.
            group->path.moveTo(ToQt(arc.centre));
            group->path.arcTo(box, arc.startDegrees, arc.sweepDegrees);
            group->path.closeSubpath();
        } else {
            // arcTo draws a line from the current point to the arc's start; moving there first
            // keeps separate open arcs in one path unconnected.
            group->path.arcMoveTo(box, arc.startDegrees);
            group->path.arcTo(box, arc.startDegrees, arc.sweepDegrees);
        }
    }
    for (const render::ArrowHead& head : scene.arrows) {
        // All arrow heads go into one path as closed triangles, filled later by a single drawPath.
        arrows_.moveTo(ToQt(head.tip));
        arrows_.lineTo(ToQt(head.left));
        arrows_.lineTo(ToQt(head.right));
        arrows_.closeSubpath();
    }
    marks_ = scene.marks;
    // Only lines and arcs count towards the choice between smooth and aliased painting; arrows,
    // marks and texts do not.
    shapes_ = scene.segments.size() + scene.arcs.size();
    texts_.reserve(scene.labels.size());
    for (const render::Label& label : scene.labels) {
        // Empty labels would draw nothing, so they are dropped here once rather than at every
        // paint.
        if (label.text.empty()) continue;
        texts_.push_back({QString::fromUtf8(label.text), ToQt(label.at), label.size, label.rotation,
                          label.horizontal, label.vertical});
    }
}

PixelTarget PixelTargetOf(QImage& image) {
    // Direct writes assume 32-bit premultiplied pixels at one per view unit; any other image gives
    // the empty target, and the painter then draws everything.
    if (image.format() != QImage::Format_ARGB32_Premultiplied || image.devicePixelRatio() != 1 ||
        image.isNull()) {
        return {};
    }
    // bytesPerLine may include padding, so the stride is taken from it in 4-byte pixels rather
    // than from the width.
    return {reinterpret_cast<QRgb*>(image.bits()), image.bytesPerLine() / 4, image.width(),
            image.height()};
}

void ScenePaint::Paint(QPainter& painter, const render::Frame& frame, const QRectF& view,
                       bool faint, const PixelTarget& target) const {
    // `faint` takes both the shape ink and the text ink to the colour of the picture beneath.
    const QColor ink(faint ? render::kUnderColour : render::kInkColour);
    const QColor textInk(faint ? render::kUnderColour : render::kTextColour);
    // The save and restore around everything hand the caller's painter back with its transform,
    // pen, brush and hints as they were.
    painter.save();
    if (shapes_ <= kMostSmoothShapes) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setTransform(ToTransform(frame));
        PaintSmoothShapes(painter, ink);
    } else {
        painter.setRenderHint(QPainter::Antialiasing, false);
        PaintAliasedShapes(painter, frame, view, ink, target);
    }
    // Arrow heads are painted with whichever antialiasing the branch above left set.
    if (!arrows_.isEmpty()) {
        painter.setTransform(ToTransform(frame));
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

// One pen per stroke-and-dash bucket, twenty at most, and one drawLines per list; the axial and
// slanted split matters only to the aliased painting.
void ScenePaint::PaintSmoothShapes(QPainter& painter, const QColor& ink) const {
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto stroke = static_cast<render::Stroke>(i / kDashes);
        const auto dash = static_cast<render::Dash>(i % kDashes);
        painter.setPen(CosmeticPen(ink, render::StrokeWidthPixels(stroke), dash));
        for (const std::vector<QLineF>* lines : {&lines_[i].axial, &lines_[i].slanted}) {
            if (!lines->empty()) painter.drawLines(lines->data(), static_cast<int>(lines->size()));
        }
    }
    for (const ArcGroup& group : arcs_) {
        painter.setPen(CosmeticPen(ink, 1, group.dash));
        painter.setBrush(group.filled ? QBrush(ink) : QBrush(Qt::NoBrush));
        painter.drawPath(group.path);
    }
}

void ScenePaint::PaintAliasedShapes(QPainter& painter, const render::Frame& frame,
                                    const QRectF& view, const QColor& ink,
                                    const PixelTarget& target) const {
    // The pixel area runs from the origin to the view's right and bottom edges rounded up (799.5
    // gives 800); the clamp keeps the conversion to int in range.
    render::PixelArea area{static_cast<int>(std::ceil(std::clamp(view.right(), 0.0, 1.0e6))),
                           static_cast<int>(std::ceil(std::clamp(view.bottom(), 0.0, 1.0e6)))};
    // Direct writing needs a target and a device transform of the identity, so that view pixels
    // are image pixels; the area is then clipped to the image size so the writes stay inside its
    // buffer.
    const bool direct = target.pixels != nullptr && painter.deviceTransform().isIdentity();
    if (direct) area = {std::min(area.width, target.width), std::min(area.height, target.height)};
    const QRgb colour = ink.rgba();
    const QTransform transform = ToTransform(frame);
    std::vector<QRect> rects;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto stroke = static_cast<render::Stroke>(i / kDashes);
        const auto dash = static_cast<render::Dash>(i % kDashes);
        const double width = render::StrokeWidthPixels(stroke);
        const LineGroup& group = lines_[i];
        // Solid axial lines become filled rectangles, written into the target or gathered for one
        // drawRects; a false result from AxialStrokeRect skips the line.
        if (dash == render::Dash::Solid && !group.axial.empty()) {
            rects.clear();
            for (const QLineF& line : group.axial) {
                render::PixelRect r;
                if (!render::AxialStrokeRect(frame.Map({line.x1(), line.y1()}),
                                             frame.Map({line.x2(), line.y2()}),
                                             static_cast<int>(width), area, r)) {
                    continue;
                }
                if (direct) {
                    for (int y = r.y; y < r.y + r.height; ++y) {
                        std::fill_n(target.pixels + y * target.stride + r.x, r.width, colour);
                    }
                } else {
                    rects.emplace_back(r.x, r.y, r.width, r.height);
                }
            }
            // The rectangles are in view pixels, and an earlier bucket may have left a shifted
            // frame transform, hence the reset. When writing directly the list is empty and
            // nothing is drawn here.
            painter.resetTransform();
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            painter.drawRects(rects.data(), static_cast<int>(rects.size()));
        }
        painter.setBrush(Qt::NoBrush);
        for (const std::vector<QLineF>* lines : {&group.axial, &group.slanted}) {
            // Solid axial lines were already drawn as rectangles above.
            if (lines->empty() || (dash == render::Dash::Solid && lines == &group.axial)) continue;
            // Wide pens are slow on many lines: one-pixel passes, each one
            // pixel further down and right, widen the lines; so they are
            // drawn at half their width (buses still twice as wide as wires).
            painter.setPen(CosmeticPen(ink, 1, dash));
            const int passes = std::max(1, static_cast<int>(width) / 2);
            for (int pass = 0; pass < passes; ++pass) {
                // The passes are centred on the line: width 4 gives two passes shifted −0.5 and
                // +0.5, width 6 three at −1, 0 and +1; width 1 gives a single unshifted pass.
                const double shift = pass - (passes - 1) / 2.0;
                // Multiplying the frame transform by the translation applies the shift after the
                // frame, so it is measured in screen pixels whatever the scale.
                painter.setTransform(transform * QTransform::fromTranslate(shift, shift));
                painter.drawLines(lines->data(), static_cast<int>(lines->size()));
            }
        }
    }
    std::vector<QPoint> points;
    for (const ArcGroup& group : arcs_) {
        painter.setPen(CosmeticPen(ink, 1, group.dash));
        painter.setBrush(group.filled ? QBrush(ink) : QBrush(Qt::NoBrush));
        // Filled and dashed arcs keep the painter's path; only plain solid outlines are turned
        // into pixel runs.
        if (group.filled || group.dash != render::Dash::Solid) {
            painter.setTransform(transform);
            painter.drawPath(group.path);
            continue;
        }
        // Plain outlines as pixel runs; one too long for that (zoomed far
        // in) is stroked by the painter, which clips it.
        std::vector<render::PixelPoint> pixels;
        QPainterPath large;
        for (const render::ArcShape& arc : group.arcs) {
            if (!render::AppendArcPixels(frame.Map(arc.centre), arc.radius * frame.scale,
                                         arc.startDegrees, arc.sweepDegrees, area, pixels)) {
                // An arc whose pixels AppendArcPixels does not give is added to `large` in picture
                // coordinates, to be stroked through the frame transform below.
                const QRectF box(arc.centre.x - arc.radius, arc.centre.y - arc.radius,
                                 2 * arc.radius, 2 * arc.radius);
                large.arcMoveTo(box, arc.startDegrees);
                large.arcTo(box, arc.startDegrees, arc.sweepDegrees);
            }
        }
        if (direct) {
            for (const render::PixelPoint& p : pixels) {
                // Pixels are written without a check, relying on them lying within `area`, which
                // for direct writing was clipped to the image.
                target.pixels[p.y * target.stride + p.x] = colour;
            }
        } else {
            points.clear();
            points.reserve(pixels.size());
            for (const render::PixelPoint& p : pixels) points.emplace_back(p.x, p.y);
            // The points are view pixels; with the one-pixel cosmetic pen each one becomes a
            // single pixel.
            painter.resetTransform();
            painter.drawPoints(points.data(), static_cast<int>(points.size()));
        }
        if (!large.isEmpty()) {
            painter.setTransform(transform);
            painter.drawPath(large);
        }
    }
}

void ScenePaint::PaintMarks(QPainter& painter, const render::Frame& frame, const QRectF& view,
                            const QColor& ink) const {
    if (marks_.empty()) return;
    // Stamps are made again at every paint for the present scale, never smaller than the minimum
    // pixel sizes, so marks stay visible when zoomed out. The array is indexed by mark.kind, so
    // its order must follow that enum: junction, pin end, part origin.
    const std::array<Stamp, 3> stamps = {
        JunctionStamp(std::max(render::kJunctionRadius * frame.scale, render::kMinJunctionPixels),
                      ink),
        PinEndStamp(std::max(render::kPinEndRadius * frame.scale, render::kMinPinEndPixels), ink),
        PartOriginStamp(
            std::max(render::kPartOriginHalf * frame.scale, render::kMinPartOriginPixels), ink),
    };
    for (const render::Mark& mark : marks_) {
        const Stamp& stamp = stamps[static_cast<std::size_t>(mark.kind)];
        const render::Point at = frame.Map(mark.at);
        // A mark is kept while its centre lies within the stamp's half plus one pixel of the view,
        // so stamps cut by the edge still show. Its centre pixel (half, half) goes on the pixel
        // holding the mapped point: at (10.7, 20.2) with half 4, the image's corner goes to (6,
        // 16).
        const double reach = stamp.half + 1;
        // The test is written negated so that a NaN coordinate, which fails every comparison, is
        // passed over as well.
        if (!(at.x > view.left() - reach && at.x < view.right() + reach &&
              at.y > view.top() - reach && at.y < view.bottom() + reach)) {
            continue;
        }
        // Within reach of the view, so the pixel fits an int.
        painter.drawImage(QPoint(static_cast<int>(std::floor(at.x)) - stamp.half,
                                 static_cast<int>(std::floor(at.y)) - stamp.half),
                          stamp.image);
    }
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
        // The cull below uses the uncapped size; kLargestTextPixels caps only the size drawn.
        const double pixels = text.size * frame.scale;
        if (pixels < kSmallestTextPixels) continue;
        const QPointF at = ToQt(frame.Map({text.at.x(), text.at.y()}));
        // A rough bound on how far a text can reach from its anchor in any rotation: a 5-pixel
        // text of 3 characters is kept while its anchor lies within 20 pixels of the view.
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
            // The length is estimated from the character count rather than measured, and x moves
            // the bar left by all or half of it for right and centre placing.
            const double length =
                v.pixels * render::kCharacterWidthShare * static_cast<double>(v.text->text.size());
            double x = 0;
            if (v.text->horizontal == render::HorizontalPlace::Centre) x = -length / 2;
            if (v.text->horizontal == render::HorizontalPlace::Right) x = -length;
            const double y = render::BaselineShare(v.text->vertical) * v.pixels;
            QTransform turn;
            turn.translate(v.at.x(), v.at.y());
            // Rotation is negated because screen y grows downward; the bar is turned about the
            // text's anchor and then moved there.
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
    // The font is set again only when the pixel size differs from the previous text's; starting at
    // 0 makes the first text set it, since every size is at least 1.
    int fontPixels = 0;
    for (const Visible& v : visible) {
        const int wanted = std::max(1, static_cast<int>(v.pixels));
        if (wanted != fontPixels) {
            fontPixels = wanted;
            font.setPixelSize(fontPixels);
            painter.setFont(font);
        }
        double x = 0;
        // Left-placed texts start at the anchor, so only centre and right placing measure the
        // width.
        if (v.text->horizontal != render::HorizontalPlace::Left) {
            const double width = QFontMetricsF(font).horizontalAdvance(v.text->text);
            x = v.text->horizontal == render::HorizontalPlace::Centre ? -width / 2 : -width;
        }
        painter.save();
        painter.translate(v.at);
        painter.rotate(-v.text->rotation);  // counter-clockwise on screen
        // The baseline offset uses the whole-pixel font size actually set, not the unrounded size.
        painter.drawText(QPointF(x, render::BaselineShare(v.text->vertical) * fontPixels),
                         v.text->text);
        painter.restore();
    }
    painter.restore();
}

}  // namespace kelo::ui
