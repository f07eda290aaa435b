/*
 * Geometry for scene shapes: points on arcs, arrow heads, and boxes grown to hold arcs and labels.
 * Angles are in degrees and turn counter-clockwise on screen, where y grows downward. All sines
 * and cosines come from Kelo's own Sine and Cosine. A Box starts empty; the first added point sets
 * all four edges, and later points only widen them.
 */
#include "render/geometry.h"

#include <algorithm>
#include <cmath>

#include "record/trigonometry.h"
#include "record/utf8.h"

namespace kelo::render {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr double kArrowWidthShare = 1.0 / 3.0;  // half width of a head per length

// Whether `degrees` lies on the arc's sweep.
bool OnSweep(const ArcShape& arc, double degrees) {
    // fmod keeps the sign of its first argument, so negative offsets are moved up. For start 350
    // and angle 0, -350 becomes 10, which lies on a sweep of 20.
    double offset = std::fmod(degrees - arc.startDegrees, 360.0);
    if (offset < 0) offset += 360.0;
    return offset <= arc.sweepDegrees;
}

}  // namespace

double BaselineShare(VerticalPlace vertical) {
    switch (vertical) {
        case VerticalPlace::Top:
            return kAscentShare;
        case VerticalPlace::Middle:
            return kAscentShare - 0.5;
        case VerticalPlace::Bottom:
            // Bottom shares the last return with any value outside the enum.
            break;
    }
    return kAscentShare - 1.0;
}

void Box::Add(Point point) {
    if (empty) {
        left = right = point.x;
        top = bottom = point.y;
        empty = false;
        return;
    }
    left = std::min(left, point.x);
    right = std::max(right, point.x);
    top = std::min(top, point.y);
    bottom = std::max(bottom, point.y);
}

double ClipCoordinate(double value) {
    if (std::isnan(value)) return 0;
    return std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
}

Point PointAtAngle(Point centre, double radius, double degrees) {
    const double radians = degrees * kDegree;
    // Sine is subtracted because screen y grows downward, so 90 degrees lies above the centre.
    return {centre.x + radius * Cosine(radians), centre.y - radius * Sine(radians)};
}

bool MakeArrowHead(Point from, Point tip, double size, ArrowHead& head) {
    const double dx = tip.x - from.x;
    const double dy = tip.y - from.y;
    const double length = std::hypot(dx, dy);
    // The negated tests also refuse a NaN length or size.
    if (!(length > 0) || !(size > 0)) return false;
    const double ux = dx / length;
    const double uy = dy / length;
    // Base lies size back from the tip, with wings size/3 to each side. From (0,0) to tip (10,0)
    // with size 6, the corners are (4,2) and (4,-2).
    const Point base{tip.x - ux * size, tip.y - uy * size};
    const double half = size * kArrowWidthShare;
    head = {tip,
            {ClipCoordinate(base.x - uy * half), ClipCoordinate(base.y + ux * half)},
            {ClipCoordinate(base.x + uy * half), ClipCoordinate(base.y - ux * half)}};
    return true;
}

bool MakeArcArrowHead(const ArcShape& arc, bool atEnd, double size, ArrowHead& head) {
    const double degrees = atEnd ? arc.startDegrees + arc.sweepDegrees : arc.startDegrees;
    const Point tip = PointAtAngle(arc.centre, arc.radius, degrees);
    // The direction of travel on screen at an angle is (-sin, -cos).
    const double radians = degrees * kDegree;
    const double sign = atEnd ? 1.0 : -1.0;
    // For the end, from is one unit back against the travel, so the head points along the sweep.
    // For the start, from is one unit ahead, so the head points back.
    const Point from{tip.x + sign * Sine(radians), tip.y + sign * Cosine(radians)};
    // A zero or negative radius gives no head, even though the points were already made.
    return arc.radius > 0 && MakeArrowHead(from, tip, size, head);
}

void AddArcToBox(const ArcShape& arc, Box& box) {
    // A sweep of a full turn or more holds the whole circle, so the circle's square bounds it.
    if (arc.sweepDegrees >= 360.0) {
        box.Add({arc.centre.x - arc.radius, arc.centre.y - arc.radius});
        box.Add({arc.centre.x + arc.radius, arc.centre.y + arc.radius});
        return;
    }
    box.Add(PointAtAngle(arc.centre, arc.radius, arc.startDegrees));
    box.Add(PointAtAngle(arc.centre, arc.radius, arc.startDegrees + arc.sweepDegrees));
    // Apart from the ends, only compass points that lie on the sweep can be extremes of the arc.
    for (const double quadrant : {0.0, 90.0, 180.0, 270.0}) {
        if (OnSweep(arc, quadrant)) box.Add(PointAtAngle(arc.centre, arc.radius, quadrant));
    }
    // A filled arc's box also takes in the centre.
    if (arc.filled) box.Add(arc.centre);
}

void AddLabelToBox(const Label& label, Box& box) {
    const double width =
        static_cast<double>(CharacterCount(label.text)) * label.size * kCharacterWidthShare;
    const double height = label.size;
    double x0 = 0;
    if (label.horizontal == HorizontalPlace::Centre) x0 = -width / 2;
    if (label.horizontal == HorizontalPlace::Right) x0 = -width;
    // y0 is 0, -h/2 or -h for top, middle or bottom. With size 10, a middle label spans -5 to 5
    // about its anchor before rotation.
    const double y0 = BaselineShare(label.vertical) * height - kAscentShare * height;
    // Counter-clockwise on screen: (x, y) turns to (x cos + y sin, -x sin + y cos).
    const double radians = label.rotation * kDegree;
    const double c = Cosine(radians);
    const double s = Sine(radians);
    // All four corners of the rotated rectangle join the box, so it bounds a turned label too.
    for (const double x : {x0, x0 + width}) {
        for (const double y : {y0, y0 + height}) {
            box.Add({ClipCoordinate(label.at.x + x * c + y * s),
                     ClipCoordinate(label.at.y - x * s + y * c)});
        }
    }
}

}  // namespace kelo::render
