#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "record/record_kind.h"

// A picture of a record text: what each record draws, in the editor's
// coordinates (x to the right, y downwards, as on screen). The painters (the
// SVG writer, the preview window) only draw these primitives; every reading
// of record fields happens here.
namespace kelo::render {

// Every number read from the text (coordinates, radii, sizes, arrow sizes) is
// clipped to [-kCoordinateLimit, kCoordinateLimit], infinite or huge values
// too. Points derived from them (an arc's ends and its box, arrow tips on an
// arc, marks) may reach a little beyond, at most about twice the limit, so no
// painter ever gets an unbounded number.
inline constexpr double kCoordinateLimit = 1.0e6;

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// How heavy a stroke is: drawn lines, wires (thicker), buses (thickest).
// Pins draw as Pin.
enum class Stroke { Line, Wire, Bus, Pin };

// The dash styles of drawn lines and arcs.
enum class Dash { Solid, Dotted, Dashed, DashDot, DashDotDot };

struct Segment {
    Point from;
    Point to;
    Stroke stroke = Stroke::Line;
    Dash dash = Dash::Solid;
    friend bool operator==(const Segment&, const Segment&) = default;
};

// An arc about `centre`, from `startDegrees` through `sweepDegrees`
// (0 < sweep <= 360), counter-clockwise as seen on screen, 0 degrees pointing
// to the right. A sweep of 360 is a full circle.
struct ArcShape {
    Point centre;
    double radius = 0;
    double startDegrees = 0;
    double sweepDegrees = 360;
    Dash dash = Dash::Solid;
    bool filled = false;
    friend bool operator==(const ArcShape&, const ArcShape&) = default;
};

// A filled triangle: the head of an arrow, its tip on the end it marks.
struct ArrowHead {
    Point tip;
    Point left;
    Point right;
    friend bool operator==(const ArrowHead&, const ArrowHead&) = default;
};

// Junctions are filled dots; a pin's connecting end is a small open ring;
// a part's origin is a small cross.
enum class MarkKind { Junction, PinEnd, PartOrigin };

struct Mark {
    Point at;
    MarkKind kind = MarkKind::Junction;
    friend bool operator==(const Mark&, const Mark&) = default;
};

// Sizes of the marks, in drawing units.
inline constexpr double kJunctionRadius = 15;
inline constexpr double kPinEndRadius = 8;
inline constexpr double kPartOriginHalf = 20;

enum class HorizontalPlace { Left, Centre, Right };
enum class VerticalPlace { Top, Middle, Bottom };

// A text of a No, Name, Ref, Val or Text record: its text without the quotes,
// its reference point, its size (the height of its characters) and its
// rotation, counter-clockwise as seen on screen, 0, 90, 180 or 270 degrees.
// The reference point lies where the placement bits say: at the left, centre
// or right end and at the top, middle or bottom of the text.
struct Label {
    std::string text;
    Point at;
    double size = 0;
    int rotation = 0;
    HorizontalPlace horizontal = HorizontalPlace::Left;
    VerticalPlace vertical = VerticalPlace::Top;
    RecordKind kind = RecordKind::Text;
    friend bool operator==(const Label&, const Label&) = default;
};

// The distance from the top of a text to its baseline, as a share of its size:
// how the painters place the baseline for the vertical placements.
inline constexpr double kAscentShare = 0.8;
// The width of one character as a share of the size, for the bounding box.
inline constexpr double kCharacterWidthShare = 0.6;

// A text's box runs from kAscentShare of its size above its baseline to the
// rest of its size below it. The baseline's offset from the reference point
// along the text's "down" direction, as a share of the size: top 0.8,
// middle 0.3, bottom -0.2.
[[nodiscard]] double BaselineShare(VerticalPlace vertical);

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool empty = true;
    friend bool operator==(const Box&, const Box&) = default;

    // Grows the box to hold the point.
    void Add(Point point);
    [[nodiscard]] double Width() const { return empty ? 0 : right - left; }
    [[nodiscard]] double Height() const { return empty ? 0 : bottom - top; }
};

struct Scene {
    std::vector<Segment> segments;  // Line records and pins
    std::vector<ArcShape> arcs;
    std::vector<ArrowHead> arrows;
    std::vector<Mark> marks;
    std::vector<Label> labels;
    std::size_t records = 0;  // lines read as records (drawn or drawing nothing)
    std::size_t skipped = 0;  // non-blank lines that could not be read
    Box bounds;               // everything drawn, texts estimated by their size
};

// The scene of a record text. Lines end at LF, a CR and what follows it on the
// line are dropped (as the main window reads them). A line that is not a
// record, or a record that lacks a field its picture needs, is skipped and
// counted; PartEnd, Font and blank lines draw nothing and are not counted as
// skipped. Never fails; linear in the text.
[[nodiscard]] Scene BuildScene(std::string_view text);

}  // namespace kelo::render
