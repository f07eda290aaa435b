/*
 * Checks the pixel helpers that turn segments and arcs into whole pixels. IsAxial tells whether a
 * segment runs along an axis. AxialStrokeRect turns such a segment and a stroke width into one
 * clipped rectangle and reports whether any of it lies inside the area. AppendArcPixels appends a
 * chain of outline pixels for an arc, clipped to the area, and refuses when the arc is too long or
 * an input is not finite. The rectangle and arc tests share kArea, so clipping is checked against
 * its edges at x 100 and y 80.
 */
#include "render/pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace kelo::render {
namespace {

// Columns 0 to 99 and rows 0 to 79; a pixel at x 100 or y 80 already lies outside.
constexpr PixelArea kArea{100, 80};
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Axial means both ends share an x or a y, and equal ends count; a y difference of 0.001 already
// makes the segment diagonal.
TEST(RenderPixels, AxialSegmentsAreTheOnesAlongAnAxis) {
    EXPECT_TRUE(IsAxial({{0, 5}, {10, 5}, Stroke::Wire, Dash::Solid}));
    EXPECT_TRUE(IsAxial({{3, 0}, {3, -10}, Stroke::Wire, Dash::Solid}));
    EXPECT_TRUE(IsAxial({{3, 3}, {3, 3}, Stroke::Wire, Dash::Solid}));
    EXPECT_FALSE(IsAxial({{0, 0}, {10, 0.001}, Stroke::Wire, Dash::Solid}));
}

// One AxialStrokeRect case: the ends in area coordinates, the stroke width, whether anything is
// drawn, and the expected rectangle as left, top, width, height, compared only when drawn.
struct RectCase {
    const char* what;
    Point from;
    Point to;
    int width;
    bool drawn;
    PixelRect rect;
};

// A wide stroke reaches width/2 pixels past each end. From 10.2 to 20.6 covers pixels 10 to 20,
// which is 11 wide, so width 2 gives 9 to 21 (13 wide) and width 4 gives 8 to 22 (15 wide).
TEST(RenderPixels, AxialStrokesAreWidthRowsOrColumnsEndToEnd) {
    const RectCase cases[] = {
        // Along: the pixels passed, wide strokes squared off beyond; across:
        // `width` rows centred.
        {"thin across", {10.2, 5.7}, {20.6, 5.7}, 1, true, {10, 5, 11, 1}},
        {"thin backwards", {20.6, 5.7}, {10.2, 5.7}, 1, true, {10, 5, 11, 1}},
        {"wire", {10.2, 5.7}, {20.6, 5.7}, 2, true, {9, 5, 13, 2}},
        {"bus", {10.2, 5.7}, {20.6, 5.7}, 4, true, {8, 4, 15, 4}},
        {"thin down", {5.7, 10.2}, {5.7, 20.6}, 1, true, {5, 10, 1, 11}},
        {"bus up", {5.7, 20.6}, {5.7, 10.2}, 4, true, {4, 8, 4, 15}},
        {"a point", {7.5, 7.5}, {7.5, 7.5}, 1, true, {7, 7, 1, 1}},
        // Clipped to the area, never beyond it.
        {"left part cut", {-50, 1}, {3, 1}, 1, true, {0, 1, 4, 1}},
        {"right part cut", {90, 79.9}, {500, 79.9}, 1, true, {90, 79, 10, 1}},
        {"bus on the top edge", {10, 0}, {20, 0}, 4, true, {8, 0, 14, 2}},
        {"infinite ends", {-kInf, 40}, {kInf, 40}, 2, true, {0, 39, 100, 2}},
        {"huge ends down", {50, -1e300}, {50, 1e300}, 1, true, {50, 0, 1, 80}},
        // Nothing inside.
        {"above", {10, -3}, {20, -3}, 2, false, {}},
        {"far above", {10, -kInf}, {20, -kInf}, 4, false, {}},
        {"below", {10, 80.5}, {20, 80.5}, 1, false, {}},
        {"far right", {1e300, 10}, {1e300, 20}, 4, false, {}},
        {"left of it", {-0.6, 10}, {-0.6, 20}, 1, false, {}},
        {"not a number", {kNaN, 10}, {20, 10}, 1, false, {}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at -1, so a drawn case passes only if the call writes every member.
        PixelRect rect{-1, -1, -1, -1};
        ASSERT_EQ(AxialStrokeRect(c.from, c.to, c.width, kArea, rect), c.drawn);
        if (c.drawn) {
            EXPECT_EQ(rect, c.rect);
        }
    }
}

// Every pixel touches the one before it and lies on the circle.
void ExpectTouchingOutline(const std::vector<PixelPoint>& pixels, Point centre, double radius) {
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Distance from the pixel's centre, half a pixel in from its corner, must be within one
        // pixel of the radius.
        const double dx = pixels[i].x + 0.5 - centre.x;
        const double dy = pixels[i].y + 0.5 - centre.y;
        EXPECT_NEAR(std::hypot(dx, dy), radius, 1.0) << i;
        if (i == 0) continue;
        // Neighbours differ by at most one in x and in y and are never the same pixel, so the
        // outline is an eight-connected chain without a stalled step.
        EXPECT_LE(std::abs(pixels[i].x - pixels[i - 1].x), 1) << i;
        EXPECT_LE(std::abs(pixels[i].y - pixels[i - 1].y), 1) << i;
        EXPECT_FALSE(pixels[i] == pixels[i - 1]) << i;
    }
}

TEST(RenderPixels, ArcPixelsRunAlongTheOutlineInTheSweepsDirection) {
    const Point centre{50.5, 40.5};
    std::vector<PixelPoint> circle;
    // A full turn around a pixel centre; the chain closes, with its last pixel touching its first.
    ASSERT_TRUE(AppendArcPixels(centre, 20, 0, 360, kArea, circle));
    ExpectTouchingOutline(circle, centre, 20);
    EXPECT_GT(circle.size(), 100u);  // about 8 × 20 / √2
    EXPECT_LE(std::abs(circle.front().x - circle.back().x), 1);
    EXPECT_LE(std::abs(circle.front().y - circle.back().y), 1);

    // Counter-clockwise on screen from three o'clock: up and to the left.
    std::vector<PixelPoint> quarter;
    ASSERT_TRUE(AppendArcPixels(centre, 20, 0, 90, kArea, quarter));
    ExpectTouchingOutline(quarter, centre, 20);
    // 50.5 + 20 = 70.5 gives pixel 70 on row 40. After a quarter turn the top is at 40.5 - 20 =
    // 20.5, row 20, because screen y grows downwards.
    EXPECT_EQ(quarter.front(), (PixelPoint{70, 40}));
    EXPECT_EQ(quarter.back(), (PixelPoint{50, 20}));
    for (const PixelPoint& p : quarter) {
        EXPECT_GE(p.x, 50);
        EXPECT_LE(p.y, 40);
    }
    // A negative sweep turns the other way: down.
    std::vector<PixelPoint> down;
    ASSERT_TRUE(AppendArcPixels(centre, 20, 0, -90, kArea, down));
    // 40.5 + 20 = 60.5, so the arc ends on row 60, below the centre.
    EXPECT_EQ(down.back(), (PixelPoint{50, 60}));

    // Appends after what is there.
    std::vector<PixelPoint> both = quarter;
    ASSERT_TRUE(AppendArcPixels(centre, 20, 0, -90, kArea, both));
    // The call keeps the pixels already there and adds exactly as many as it gives a fresh vector.
    EXPECT_EQ(both.size(), quarter.size() + down.size());
}

TEST(RenderPixels, ArcPixelsStayInTheAreaAndTooLongArcsAreLeftToThePainter) {
    std::vector<PixelPoint> pixels;
    // A circle over the corner: only its pixels inside.
    ASSERT_TRUE(AppendArcPixels({0, 0}, 30, 0, 360, kArea, pixels));
    ASSERT_FALSE(pixels.empty());
    for (const PixelPoint& p : pixels) {
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < kArea.width && p.y < kArea.height);
    }
    // Wholly outside: drawn, as nothing.
    pixels.clear();
    // Radius 99 from x -100 reaches only x -1, and radius 119 from y 200 reaches only y 81. Both
    // circles miss the area, yet both count as drawn.
    EXPECT_TRUE(AppendArcPixels({-100, 40}, 99, 0, 360, kArea, pixels));
    EXPECT_TRUE(AppendArcPixels({50, 200}, 119, 0, 360, kArea, pixels));
    EXPECT_TRUE(pixels.empty());
    // A tiny circle is a pixel or a few.
    EXPECT_TRUE(AppendArcPixels({10.5, 10.5}, 0.2, 0, 360, kArea, pixels));
    EXPECT_FALSE(pixels.empty());
    EXPECT_LE(pixels.size(), 4u);
    // Too long, or not numbers: false and nothing appended.
    pixels.clear();
    // The radius whose full circumference equals kMostArcPixels; 0.1 percent below it passes and
    // 0.1 percent above it fails.
    const double longest = kMostArcPixels / (2 * 3.141592654);
    EXPECT_TRUE(AppendArcPixels({50, 40}, longest * 0.999, 0, 360, kArea, pixels));
    pixels.clear();
    EXPECT_FALSE(AppendArcPixels({50, 40}, longest * 1.001, 0, 360, kArea, pixels));
    // A half-degree sweep of radius 1e300 is still far too long.
    EXPECT_FALSE(AppendArcPixels({50, 40}, 1e300, 10, 0.5, kArea, pixels));
    EXPECT_FALSE(AppendArcPixels({kNaN, 40}, 5, 0, 360, kArea, pixels));
    EXPECT_FALSE(AppendArcPixels({50, 40}, kNaN, 0, 360, kArea, pixels));
    // A non-finite centre, radius, start or sweep is refused too, and across all these refusals
    // the vector stays empty.
    EXPECT_FALSE(AppendArcPixels({50, 40}, 5, kInf, 360, kArea, pixels));
    EXPECT_FALSE(AppendArcPixels({50, 40}, 5, 0, kNaN, kArea, pixels));
    EXPECT_TRUE(pixels.empty());
}

}  // namespace
}  // namespace kelo::render
