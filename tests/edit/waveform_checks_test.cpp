/*
 * Checks that CheckWaveformBox rewrites a typed box as the number read from it and then clamps it
 * to limits that depend on the chosen shape. It also checks the extra limit on Text4 for a
 * circumscribed polygon, through CheckWaveformBox and ApplyCornerRadiusLimit. Each test builds a
 * panel with Panel, sets the box under test, runs the check for that box and reads the result back
 * from the returned panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "edit/waveform_checks.h"

namespace kelo {
namespace {

// The defaults fill every box, so a case changes only the box it tests and the other boxes keep
// these values; the sixth member is fixed.
WaveformPanelValues Panel(ShapeChoice shape, std::string text4 = "100", std::string text5 = "50",
                          std::string text6 = "0", std::string combo25 = "5") {
    return {shape, std::move(text4), std::move(text5), std::move(text6), std::move(combo25), "中"};
}

TEST(WaveformChecksTest, RewriteThenShapeLimits) {
    struct Case {
        ShapeChoice shape;
        WaveformBox box;
        const char* typed;
        const char* shown;
    };
    // Rows show the rewrite and the limits together. With no shape, "007" becomes "7" and "abc"
    // becomes "0", with no bound. Sine keeps Text4 between 10 and 5000, so "1.50" is raised to 10.
    // Sine caps Text6 at 360 but keeps "-30". Square keeps Text6 between 5 and 5000, and raises
    // Combo25 "x" (read as 0) to 1. Combo21 is left as typed.
    const Case cases[] = {
        {ShapeChoice::None, WaveformBox::Text4, "007", "7"},
        {ShapeChoice::None, WaveformBox::Text6, "abc", "0"},
        {ShapeChoice::None, WaveformBox::Combo25, "9999", "9999"},
        {ShapeChoice::Sine, WaveformBox::Text4, "9", "10"},
        {ShapeChoice::Sine, WaveformBox::Text4, "5001", "5000"},
        {ShapeChoice::Sine, WaveformBox::Text4, "1.50", "10"},
        {ShapeChoice::Sine, WaveformBox::Text5, "12ab", "12"},
        {ShapeChoice::Sine, WaveformBox::Text6, "400", "360"},
        {ShapeChoice::Sine, WaveformBox::Text6, "-30", "-30"},
        {ShapeChoice::Square, WaveformBox::Text6, "400", "400"},
        {ShapeChoice::Square, WaveformBox::Text6, "4", "5"},
        {ShapeChoice::Square, WaveformBox::Text6, "6000", "5000"},
        {ShapeChoice::Square, WaveformBox::Combo25, "x", "1"},
        {ShapeChoice::Sine, WaveformBox::Combo25, "2.5", "2.5"},
        {ShapeChoice::Ellipse, WaveformBox::Text6, "400", "360"},
        {ShapeChoice::Ellipse, WaveformBox::Text5, "5", "10"},
        {ShapeChoice::Ellipse, WaveformBox::Combo25, "0", "0"},
        {ShapeChoice::Inscribed, WaveformBox::Text5, "2", "3"},
        {ShapeChoice::Inscribed, WaveformBox::Text5, "93", "50"},
        {ShapeChoice::Inscribed, WaveformBox::Text4, "5", "10"},
        {ShapeChoice::Sine, WaveformBox::Combo21, "x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " -> " + c.shown);
        WaveformPanelValues panel = Panel(c.shape);
        // Box returns the string for the chosen box, so this assignment edits the panel.
        panel.Box(c.box) = c.typed;
        EXPECT_EQ(CheckWaveformBox(panel, c.box).Box(c.box), c.shown);
    }
}

// The kept and lowered values imply a corner radius bound of 8000. For a triangle, 4000 / cos(π/3)
// = 8000, so Text4 is lowered to 8000·cos(π/n).
TEST(WaveformChecksTest, CornerRadiusLimitForCircumscribedPolygon) {
    // Triangle of radius 4500: corner radius 9000, lowered to 4000.
    EXPECT_EQ(
        CheckWaveformBox(Panel(ShapeChoice::Circumscribed, "4500", "3"), WaveformBox::Text4).text4,
        "4000");
    // Square of radius 5000: corner radius 7071, kept.
    EXPECT_EQ(
        CheckWaveformBox(Panel(ShapeChoice::Circumscribed, "5000", "4"), WaveformBox::Text4).text4,
        "5000");
    // The inscribed polygon has no such limit.
    EXPECT_EQ(
        CheckWaveformBox(Panel(ShapeChoice::Inscribed, "4500", "3"), WaveformBox::Text4).text4,
        "4500");
    // Text5 losing the focus rewrites Text4 as well: 2 corners become 3.
    const WaveformPanelValues fromCorners =
        CheckWaveformBox(Panel(ShapeChoice::Circumscribed, "4500", "2"), WaveformBox::Text5);
    // The corner count is raised to its minimum of 3 first, and the triangle limit then brings
    // Text4 from 4500 to 4000.
    EXPECT_EQ(fromCorners.text5, "3");
    EXPECT_EQ(fromCorners.text4, "4000");
    // A corner radius of exactly 8000 (7984 / cos(π/50) rounds to it) is kept.
    EXPECT_EQ(ApplyCornerRadiusLimit(Panel(ShapeChoice::Circumscribed, "7984", "50")).text4,
              "7984");
}

// Text4 is the checked box here, so "2" is not raised to 3, and the radius stays as typed.
TEST(WaveformChecksTest, CornerRadiusLimitSkippedWhenItCannotBeComputed) {
    // No corners: a division by zero. Two corners: a corner radius beyond 16 bits.
    for (const char* corners : {"0", "2"}) {
        SCOPED_TRACE(corners);
        EXPECT_EQ(
            CheckWaveformBox(Panel(ShapeChoice::Circumscribed, "4500", corners), WaveformBox::Text4)
                .text4,
            "4500");
    }
}

TEST(WaveformChecksTest, NumberBeyondDoubleRangeTakesItsBound) {
    WaveformPanelValues panel = Panel(ShapeChoice::Sine);
    panel.text4 = "1e999";
    // "1e999" reads as infinite and is clamped to the Sine maximum.
    EXPECT_EQ(CheckWaveformBox(panel, WaveformBox::Text4).text4, "5000");
    panel.shape = ShapeChoice::None;
    // With no shape there is no bound, and the infinite value is not written back, so the typed
    // text stays.
    EXPECT_EQ(CheckWaveformBox(panel, WaveformBox::Text4).text4, "1e999");
}

}  // namespace
}  // namespace kelo
