/*
 * Checks BuildScene, which reads record text line by line into a Scene. Line and Pin records give
 * segments, Arc records give arcs, and the text kinds give labels. Parts, pin ends and junctions
 * give marks, and arrow heads come from the size fields of lines and arcs. The Scene also counts
 * the records it read and the lines it skipped, and keeps a bounding box. The tests trace how kind
 * codes pick stroke and dash, how missing trailing fields read as 0, how unreadable lines are
 * dropped, and how huge or non-finite numbers are clipped to kCoordinateLimit.
 */
#include "render/scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kelo::render {
namespace {

// One Line record in, one segment out.
struct LineCase {
    std::string record;
    Stroke stroke;
    Dash dash;
};

// Per these cases the code reads as bits. 2 makes a bus and wins over 1, and 1 alone makes a drawn
// line. On such a line, multiples of 512 pick the dash, from 513 dotted up to 2049 dash-dot-dot,
// while 2561 lies beyond the styles and stays solid. 4 and 256 change nothing, and 512 without 1
// stays a solid wire.
TEST(RenderScene, LineRecordsByKindCode) {
    const LineCase cases[] = {
        {"Line 0 0 100 0 8 0 0 0", Stroke::Wire, Dash::Solid},
        {"Line 0 0 100 0 8 4 0 0", Stroke::Wire, Dash::Solid},
        {"Line 0 0 100 0 24 2 0 0", Stroke::Bus, Dash::Solid},
        {"Line 0 0 100 0 24 3 0 0", Stroke::Bus, Dash::Solid},  // the bus bit wins
        {"Line 0 0 100 0 8 1 0 0", Stroke::Line, Dash::Solid},
        {"Line 0 0 100 0 8 513 0 0", Stroke::Line, Dash::Dotted},
        {"Line 0 0 100 0 8 1025 0 0", Stroke::Line, Dash::Dashed},
        {"Line 0 0 100 0 8 1537 0 0", Stroke::Line, Dash::DashDot},
        {"Line 0 0 100 0 8 2049 0 0", Stroke::Line, Dash::DashDotDot},
        {"Line 0 0 100 0 8 2561 0 0", Stroke::Line, Dash::Solid},  // no such style
        {"Line 0 0 100 0 8 512 0 0", Stroke::Wire, Dash::Solid},   // wires have no dashes
        {"Line 0 0 100 0", Stroke::Wire, Dash::Solid},             // code missing: 0
        {"Line 0 0 100 0 8", Stroke::Wire, Dash::Solid},
        {"Line 0 0 100 0 8 769 0 0", Stroke::Line, Dash::Dotted},  // bit 8 is no dash
        // A code beyond 32 bits has no bits, whatever its low bits would be.
        {"Line 0 0 100 0 8 4294967297 0 0", Stroke::Wire, Dash::Solid},
        {"Line 0 0 100 0 8 -4294967295 0 0", Stroke::Wire, Dash::Solid},
        {"  Line   0 0   100 0 8 1", Stroke::Line, Dash::Solid},
    };
    // Every record here is the same 100-unit horizontal line, so only the stroke and the dash may
    // differ. None has arrows, because its arrow fields are 0 or missing.
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.record);
        const Scene scene = BuildScene(c.record);
        ASSERT_EQ(scene.segments.size(), 1u);
        EXPECT_EQ(scene.segments[0], (Segment{{0, 0}, {100, 0}, c.stroke, c.dash}));
        EXPECT_TRUE(scene.arrows.empty());
        // Each case is one record and no skipped line, whatever its code.
        EXPECT_EQ(scene.records, 1u);
        EXPECT_EQ(scene.skipped, 0u);
    }
}

TEST(RenderScene, LineArrowsPointOutwardsWithTheirSize) {
    // The arrow sizes are 30 and 60. The start head's base lies 30 along the line at half-width
    // 10, and the end head's base lies 60 back, at x 40, with half-width 20. So each head spreads
    // a third of its length to each side.
    const Scene scene = BuildScene("Line 0 0 100 0 8 1 30 60");
    ASSERT_EQ(scene.arrows.size(), 2u);
    EXPECT_EQ(scene.arrows[0], (ArrowHead{{0, 0}, {30, -10}, {30, 10}}));
    EXPECT_EQ(scene.arrows[1], (ArrowHead{{100, 0}, {40, 20}, {40, -20}}));
    // A zero-length line has no direction for an arrow.
    EXPECT_TRUE(BuildScene("Line 5 5 5 5 8 1 30 30").arrows.empty());
}

// Arc records give centre, radius, start and end angle, then an unread field, the kind code and
// the two arrow sizes.
TEST(RenderScene, ArcRecords) {
    struct ArcCase {
        std::string record;
        double start;
        double sweep;
        Dash dash;
        bool filled;
    };
    // The sweep is end minus start, brought into 0 to 360, and equal angles make a full circle. So
    // 45 to 45 gives 360, 90 to 0 gives 270, and -90 to 90 starts at 270 and sweeps 180. 0 to 720
    // is held at 360, and an infinite start falls back to a full circle from 0. Code 32769 adds a
    // fill, and 33281 adds a fill with the dotted dash.
    const ArcCase cases[] = {
        {"Arc 2000 2000 150 0 360 0 1 0 0", 0, 360, Dash::Solid, false},
        {"Arc 2000 2000 150 45 45 0 1 0 0", 45, 360, Dash::Solid, false},
        {"Arc 2000 2000 150 0 90 0 513 0 0", 0, 90, Dash::Dotted, false},
        {"Arc 2000 2000 150 90 0 0 1025 0 0", 90, 270, Dash::Dashed, false},
        {"Arc 2000 2000 150 -90 90 0 1537 0 0", 270, 180, Dash::DashDot, false},
        {"Arc 2000 2000 150 0 720 0 2049 0 0", 0, 360, Dash::DashDotDot, false},
        {"Arc 2000 2000 150 0 180 0 32769 0 0", 0, 180, Dash::Solid, true},
        {"Arc 2000 2000 150 0 180 0 33281 0 0", 0, 180, Dash::Dotted, true},
        {"Arc 2000 2000 150 0 180", 0, 180, Dash::Solid, false},
        {"Arc 2000 2000 150 1e999 90", 0, 360, Dash::Solid, false},
    };
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(c.record);
        const Scene scene = BuildScene(c.record);
        ASSERT_EQ(scene.arcs.size(), 1u);
        const ArcShape& arc = scene.arcs[0];
        EXPECT_EQ(arc.centre, (Point{2000, 2000}));
        // The centre and radius are stored as read, with no scaling.
        EXPECT_EQ(arc.radius, 150);
        EXPECT_EQ(arc.startDegrees, c.start);
        EXPECT_EQ(arc.sweepDegrees, c.sweep);
        EXPECT_EQ(arc.dash, c.dash);
        EXPECT_EQ(arc.filled, c.filled);
    }
}

// Screen y grows downwards, so a counter-clockwise sweep from 0 to 90 degrees runs from (100, 0)
// up to (0, -100).
TEST(RenderScene, ArcArrowsFollowTheSweepAndFullCirclesHaveNone) {
    // Counter-clockwise on screen from the right to the top.
    const Scene scene = BuildScene("Arc 0 0 100 0 90 0 1 30 30");
    ASSERT_EQ(scene.arrows.size(), 2u);
    // Start at (100, 0): the head points down, back against the sweep.
    EXPECT_NEAR(scene.arrows[0].tip.x, 100, 1e-9);
    EXPECT_NEAR(scene.arrows[0].tip.y, 0, 1e-9);
    // The base lies 30 units towards negative y, the way the arc leaves its start, so the head
    // points to positive y.
    EXPECT_NEAR(scene.arrows[0].left.y, -30, 1e-9);
    // End at (0, -100): the head points left, along the sweep.
    EXPECT_NEAR(scene.arrows[1].tip.x, 0, 1e-9);
    EXPECT_NEAR(scene.arrows[1].tip.y, -100, 1e-9);
    // The base at x 30 lies back along the arc, so the head points towards negative x and
    // continues the sweep.
    EXPECT_NEAR(scene.arrows[1].left.x, 30, 1e-9);
    // A full sweep has no free ends, so it gets no arrows even when both sizes are given.
    EXPECT_TRUE(BuildScene("Arc 0 0 100 0 360 0 1 30 30").arrows.empty());
}

// Each record as short as it may be: a field it lacks reads as 0, never as
// the field of a longer record before it.
TEST(RenderScene, ShortestRecordsDrawWithoutTheFieldsBeforeThem) {
    // Traced: the first line's 32769 and 50 give the only two arrows. The shorter lines after it
    // read kind code 0 (a wire) and no arrow sizes. The arcs come out solid and unfilled and the
    // label left-top, so no field carries over from the longer record.
    const Scene scene = BuildScene(
        "Line 0 0 1 1 8 1 32769 50\n"
        "Line 0 0 100 0 8\n"
        "Arc 0 0 10 0 90 0\n"
        "Arc 0 0 10 0 90 0 1\n"
        "Text \"t\" 1 2 30\n"
        "Part 5 6\nPin 1 2 3 4\nJunc 7 8\n");
    // All eight lines count as records. The Pin adds a third segment, and the Part, Pin and Junc
    // give the three marks.
    EXPECT_EQ(scene.records, 8u);
    EXPECT_EQ(scene.skipped, 0u);
    ASSERT_EQ(scene.segments.size(), 3u);
    EXPECT_EQ(scene.segments[0].stroke, Stroke::Line);
    EXPECT_EQ(scene.segments[1].stroke, Stroke::Wire);
    EXPECT_EQ(scene.segments[2], (Segment{{1, 2}, {3, 4}, Stroke::Pin, Dash::Solid}));
    ASSERT_EQ(scene.arcs.size(), 2u);
    for (const ArcShape& arc : scene.arcs) {
        EXPECT_EQ(arc.dash, Dash::Solid);
        EXPECT_FALSE(arc.filled);
    }
    EXPECT_EQ(scene.arrows.size(), 2u);  // the first line's
    ASSERT_EQ(scene.labels.size(), 1u);
    EXPECT_EQ(scene.labels[0].horizontal, HorizontalPlace::Left);
    EXPECT_EQ(scene.labels[0].vertical, VerticalPlace::Top);
    ASSERT_EQ(scene.marks.size(), 3u);
    EXPECT_EQ(scene.marks[0], (Mark{{5, 6}, MarkKind::PartOrigin}));
}

// Part marks its first two coordinates. Pin gives a segment from its first point to its second and
// marks the second as the pin end. PartEnd draws nothing but still counts as the fourth record.
TEST(RenderScene, PinsJunctionsAndParts) {
    const Scene scene = BuildScene(
        "Part 1000 1000 1200 1000 1000 1400 1 1\nPin 1000 1100 900 1100 1\nJunc 3000 "
        "1000\nPartEnd\n");
    ASSERT_EQ(scene.segments.size(), 1u);
    EXPECT_EQ(scene.segments[0], (Segment{{1000, 1100}, {900, 1100}, Stroke::Pin, Dash::Solid}));
    ASSERT_EQ(scene.marks.size(), 3u);
    EXPECT_EQ(scene.marks[0], (Mark{{1000, 1000}, MarkKind::PartOrigin}));
    EXPECT_EQ(scene.marks[1], (Mark{{900, 1100}, MarkKind::PinEnd}));
    EXPECT_EQ(scene.marks[2], (Mark{{3000, 1000}, MarkKind::Junction}));
    EXPECT_EQ(scene.records, 4u);
}

TEST(RenderScene, TextRecordsWithPlacementAndRotation) {
    struct LabelCase {
        std::string record;
        Label label;
    };
    // Per these cases, 256, 512 and 768 turn the text by 90, 180 and 270 degrees. 2 alone places
    // it right and 6 centres it. 8 alone puts it at the bottom and 24 in the middle. A quote
    // inside the quoted text stays, and the size keeps its magnitude.
    const LabelCase cases[] = {
        {"Text \"入力\" 500 500 40 0",
         {"入力", {500, 500}, 40, 0, HorizontalPlace::Left, VerticalPlace::Top, RecordKind::Text}},
        {"Name \"IN\" 950 1080 20 6",
         {"IN", {950, 1080}, 20, 0, HorizontalPlace::Centre, VerticalPlace::Top, RecordKind::Name}},
        {"Ref \"U1\" 1 2 30 8986",  // 8192 + 768 + 24 + 2
         {"U1", {1, 2}, 30, 270, HorizontalPlace::Right, VerticalPlace::Middle, RecordKind::Ref}},
        {"Val \"a \"b\"\" 1 2 30 264",  // 256 + 8; quotes inside the text stay
         {"a \"b\"",
          {1, 2},
          30,
          90,
          HorizontalPlace::Left,
          VerticalPlace::Bottom,
          RecordKind::Val}},
        {"No \"1\"  7 8 20 532",  // two blanks after the quote; 512 + 16 + 4
         {"1", {7, 8}, 20, 180, HorizontalPlace::Left, VerticalPlace::Top, RecordKind::No}},
        {"Text \"x\" 1 2 30 15",  // 8 + 6 + 1: bit 0 is no placement
         {"x", {1, 2}, 30, 0, HorizontalPlace::Centre, VerticalPlace::Bottom, RecordKind::Text}},
        {"Text \"x\" 1 2 30 3",  // 2 + 1
         {"x", {1, 2}, 30, 0, HorizontalPlace::Right, VerticalPlace::Top, RecordKind::Text}},
        {"Text \"x\" 1 2 -30",  // no attribute word; a negative size is its magnitude
         {"x", {1, 2}, 30, 0, HorizontalPlace::Left, VerticalPlace::Top, RecordKind::Text}},
        {"Text \" 1 2 30 0",  // a single quote: an empty text
         {"", {1, 2}, 30, 0, HorizontalPlace::Left, VerticalPlace::Top, RecordKind::Text}},
    };
    // Each label is compared whole: text, point, size, rotation, both placements and the kind.
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.record);
        const Scene scene = BuildScene(c.record);
        ASSERT_EQ(scene.labels.size(), 1u);
        EXPECT_EQ(scene.labels[0], c.label);
    }
}

TEST(RenderScene, UnreadableLinesAreSkippedAndCounted) {
    // Nine lines are skipped: seven with too few fields or no quoted text, the unknown kind, and
    // the binary line. Four count as records: PartEnd, Font, the CR LF line and the first Junc.
    const Scene scene = BuildScene(
        "Line 1 2 3\n"                // too few coordinates
        "Arc 1 2 3 4\n"               // no end angle
        "Pin 1 2 3\n"                 // too few coordinates
        "Junc 1\n"                    // no y
        "Part 1\n"                    // no y
        "Text no quote 1 2 3 0\n"     // no quoted text
        "Ref \"R\" 1 2\n"             // no size
        "Wire 1 2 3 4\n"              // no such kind
        "\x01\x02\xff\xfe junk\n"     // binary
        "PartEnd\nFont 1 2 3\n"       // records that draw nothing
        "   \n\n"                     // blank lines count nowhere
        "Line 0 0 10 10 8 1 0 0\r\n"  // CR LF
        "Junc 5 5\rJunc 9 9\n");      // a CR ends the line
    EXPECT_EQ(scene.skipped, 9u);
    EXPECT_EQ(scene.records, 4u);
    EXPECT_EQ(scene.segments.size(), 1u);
    ASSERT_EQ(scene.marks.size(), 1u);
    // Only one mark, because the bare CR ends the line and "Junc 9 9" after it is never read.
    EXPECT_EQ(scene.marks[0].at, (Point{5, 5}));
}

TEST(RenderScene, HugeAndInfiniteNumbersAreClipped) {
    // Traced: 1e999 reads as infinity and is clipped to plus or minus kCoordinateLimit, and NaN
    // becomes 0. The arc radius and the label's x and size are clipped the same way.
    const Scene scene = BuildScene(
        "Line 1e999 -1e999 NaN 5 8 1 1e999 0\nArc 0 0 1e999 0 90 0 1 0 0\n"
        "Text \"t\" 1e300 0 1e999 0\n");
    ASSERT_EQ(scene.segments.size(), 1u);
    EXPECT_EQ(scene.segments[0].from, (Point{kCoordinateLimit, -kCoordinateLimit}));
    EXPECT_EQ(scene.segments[0].to, (Point{0, 5}));
    ASSERT_EQ(scene.arcs.size(), 1u);
    EXPECT_EQ(scene.arcs[0].radius, kCoordinateLimit);
    ASSERT_EQ(scene.labels.size(), 1u);
    EXPECT_EQ(scene.labels[0].at.x, kCoordinateLimit);
    EXPECT_EQ(scene.labels[0].size, kCoordinateLimit);
    // The bounds must be finite and within the limit even though the inputs were not.
    for (const double v :
         {scene.bounds.left, scene.bounds.top, scene.bounds.right, scene.bounds.bottom}) {
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_LE(std::fabs(v), kCoordinateLimit);
    }
    for (const ArrowHead& head : scene.arrows) {
        // A head may reach past kCoordinateLimit, but only up to twice it.
        EXPECT_LE(std::fabs(head.left.x), 2 * kCoordinateLimit);
    }
}

TEST(RenderScene, BoundingBox) {
    struct BoxCase {
        std::string text;
        Box box;
    };
    // Traced: a junction spans 15 each way and a part origin 20. A pin adds 8 past its end and 8
    // to each side. Empty text, or text that draws nothing, leaves the box empty.
    const BoxCase cases[] = {
        {"", Box{}},
        {"PartEnd\njunk\n", Box{}},
        {"Line 100 200 300 50 8 1 0 0", {100, 50, 300, 200, false}},
        {"Junc 100 100", {85, 85, 115, 115, false}},
        {"Pin 0 0 100 0 1", {0, -8, 108, 8, false}},
        {"Part 0 0 1 1 2 2 1 1", {-20, -20, 20, 20, false}},
        {"Arc 0 0 100 0 360 0 1 0 0", {-100, -100, 100, 100, false}},
        // A quarter from the right to the top: only that quarter counts.
        {"Arc 0 0 100 0 90 0 1 0 0", {0, -100, 100, 0, false}},
        // Three quarters from the top round to the right.
        {"Arc 0 0 100 90 0 0 1 0 0", {-100, -100, 100, 100, false}},
        // 2 characters of size 10 at the top left: 12 wide, 10 high.
        {"Text \"ab\" 0 0 10 0", {0, 0, 12, 10, false}},
        {"Text \"ab\" 0 0 10 30", {-6, -5, 6, 5, false}},    // centre, middle
        {"Text \"ab\" 0 0 10 10", {-12, -10, 0, 0, false}},  // right, bottom
    };
    // A text box is 0.6 × size wide per character, so 2 characters of size 10 are 12 wide and 10
    // high. Attribute 30 centres the box on the point, and 10 puts its right and bottom there.
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Box box = BuildScene(c.text).bounds;
        EXPECT_EQ(box.empty, c.box.empty);
        EXPECT_NEAR(box.left, c.box.left, 1e-9);
        EXPECT_NEAR(box.top, c.box.top, 1e-9);
        EXPECT_NEAR(box.right, c.box.right, 1e-9);
        EXPECT_NEAR(box.bottom, c.box.bottom, 1e-9);
    }
    // Rotated by 90 degrees the text runs upwards from its reference point.
    const Box rotated = BuildScene("Text \"ab\" 0 0 10 256").bounds;
    EXPECT_NEAR(rotated.left, 0, 1e-9);
    EXPECT_NEAR(rotated.right, 10, 1e-9);
    EXPECT_NEAR(rotated.top, -12, 1e-9);
    EXPECT_NEAR(rotated.bottom, 0, 1e-9);
}

TEST(RenderScene, ArbitraryBytesNeverFail) {
    // A fixed seed makes the junk the same on every run. "Line " and "Text \"" are mixed in so the
    // parser meets many near-records with cut quotes, NULs, CRs and stray bytes.
    std::string junk;
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        const char pieces[] = {'L', 'i', 'n', 'e', ' ', '"', '\n', '\r', '1',  'e',   '9',
                               '-', 'A', 'r', 'c', 'T', 'x', 't',  '.',  '\0', '\xff'};
        junk += pieces[(state >> 16) % sizeof pieces];
        if (i % 7 == 0) junk += "Line ";
        if (i % 11 == 0) junk += "Text \"";
    }
    const Scene scene = BuildScene(junk);
    // Passing means BuildScene returned and read or skipped at least one line.
    EXPECT_GT(scene.records + scene.skipped, 0u);
}

}  // namespace
}  // namespace kelo::render
