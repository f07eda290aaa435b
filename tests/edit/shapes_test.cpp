/*
 * Drives GenerateShape with panels built by Panel, one group of tests per shape choice, and checks
 * three things it returns: the clipboard text, the box rewrites it asks the panel to show, and the
 * failure messages that replace the text. Records parses the text back into end points, so tests
 * can check that neighbouring records share their ends and find the extreme coordinates with
 * LowestY and LeftmostX. test::TextLines splits the same text for byte-exact record checks. The
 * second argument of GenerateShape is the hidden mode; with it, the base or centre moves according
 * to the generated points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "edit/shapes.h"
#include "support/test_data.h"

namespace kelo {
namespace {

// Only the two end points of a record are kept. The keyword and the fixed tail are checked in
// Records and then dropped.
struct Record {
    double x1, y1, x2, y2;
};

// The records of a generator's output; every record must have the shapes' tail.
std::vector<Record> Records(const std::string& text) {
    std::vector<Record> records;
    std::istringstream in(text);
    std::string line;
    // Each line is one record. The text ends with a line feed, and getline yields no empty line
    // after it.
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string keyword, tail;
        // r starts zeroed, so a short or non-numeric line leaves the missing coordinates at 0
        // while the keyword or tail check reports it.
        Record r{};
        fields >> keyword >> r.x1 >> r.y1 >> r.x2 >> r.y2;
        // getline keeps the blank that separates the tail from the last number, so the expected
        // tail starts with a blank.
        std::getline(fields, tail);
        EXPECT_EQ(keyword, "Line");
        EXPECT_EQ(tail, " 8 1 0 0");
        records.push_back(r);
    }
    return records;
}

// The fields go in the order of WaveformPanelValues: the shape, three text boxes, then the two
// combo boxes. In these tests combo25 is the count of periods (default "5") and combo21 is the
// resolution (default "中").
WaveformPanelValues Panel(ShapeChoice shape, std::string text4, std::string text5,
                          std::string text6, std::string combo25 = "5",
                          std::string combo21 = "中") {
    return {shape,
            std::move(text4),
            std::move(text5),
            std::move(text6),
            std::move(combo25),
            std::move(combo21)};
}

double LowestY(const std::vector<Record>& records) {
    // The start value 1e9 lies above every coordinate these tests produce. An empty list returns
    // it unchanged.
    double lowest = 1e9;
    for (const Record& r : records) lowest = std::min({lowest, r.y1, r.y2});
    return lowest;
}

double LeftmostX(const std::vector<Record>& records) {
    // The start value 1e9 works as in LowestY, so an empty list returns 1e9.
    double leftmost = 1e9;
    for (const Record& r : records) leftmost = std::min({leftmost, r.x1, r.x2});
    return leftmost;
}

// Amplitude 100, period 200, phase 0 and 5 periods at "中" give 24 records a period, 120 in all.
// The first step is 200/24 ≈ 8.33 wide, written as 8, and 100·sin(360°/24) ≈ 25.9 is written as
// 26. The wave ends at 2000 + 5·200 = 3000.
TEST(SineWaveTest, PanelDefaults) {
    const ShapeOutcome outcome = GenerateShape(Panel(ShapeChoice::Sine, "100", "200", "0"), false);
    ASSERT_TRUE(outcome.clipboardText);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_TRUE(outcome.rewrites.empty());
    const auto lines = test::TextLines(*outcome.clipboardText);
    ASSERT_EQ(lines.size(), 120U);
    EXPECT_EQ(lines.front(), "Line 2000 2000 2008 2026 8 1 0 0");
    EXPECT_EQ(lines.back(), "Line 2992 1974 3000 2000 8 1 0 0");
    // The last record ends with its own line feed as well.
    EXPECT_EQ(outcome.clipboardText->back(), '\n');
    // Neighbouring records share their ends.
    const auto records = Records(*outcome.clipboardText);
    // Each record starts exactly where the one before it ended, so the records form an unbroken
    // line.
    for (std::size_t i = 1; i < records.size(); ++i) {
        EXPECT_EQ(records[i].x1, records[i - 1].x2);
        EXPECT_EQ(records[i].y1, records[i - 1].y2);
    }
}

// 5000 × 5 = 25000 units exceeds 23000. The count is rewritten to 4, and the wave ends at 2000 +
// 4·5000 = 22000. In every case here the rewritten count equals 23000 or 10 divided by the period,
// rounded down: 23000/5000 gives 4, 10/3 gives 3, 23000/7667 gives 2 and 10/9.5 gives 1.
TEST(SineWaveTest, LengthLimitsRewritePeriods) {
    const ShapeOutcome longWave =
        GenerateShape(Panel(ShapeChoice::Sine, "100", "5000", "0", "5"), false);
    EXPECT_EQ(longWave.rewrites, (std::vector<BoxRewrite>{{WaveformBox::Combo25, "4"}}));
    EXPECT_EQ(Records(*longWave.clipboardText).back().x2, 22000);

    const ShapeOutcome shortWave =
        GenerateShape(Panel(ShapeChoice::Sine, "100", "3", "0", "1"), false);
    EXPECT_EQ(shortWave.rewrites, (std::vector<BoxRewrite>{{WaveformBox::Combo25, "3"}}));

    // Exactly 23000 and exactly 10 units are within the limits; 23001 and
    // 9.5 are not.
    for (const auto& panel : {Panel(ShapeChoice::Sine, "100", "230", "0", "100"),
                              Panel(ShapeChoice::Sine, "100", "10", "0", "1")}) {
        // 230 × 100 and 10 × 1 lie exactly on the limits, so neither panel is rewritten.
        EXPECT_TRUE(GenerateShape(panel, false).rewrites.empty()) << panel.text5;
    }
    EXPECT_EQ(GenerateShape(Panel(ShapeChoice::Sine, "100", "7667", "0", "3"), false).rewrites,
              (std::vector<BoxRewrite>{{WaveformBox::Combo25, "2"}}));
    EXPECT_EQ(GenerateShape(Panel(ShapeChoice::Sine, "100", "9.5", "0", "1"), false).rewrites,
              (std::vector<BoxRewrite>{{WaveformBox::Combo25, "1"}}));
}

TEST(SineWaveTest, SampleLandingOnTheEndIsDrawn) {
    // 240 / 24 steps of exactly 10: the 25th sample is the end itself.
    const ShapeOutcome outcome =
        GenerateShape(Panel(ShapeChoice::Sine, "100", "240", "0", "1"), false);
    // The same panel with period 200 gives 24 records (see UnknownResolutionBecomesMedium). Here a
    // step of exactly 10 lands on the end, which adds a 25th record.
    EXPECT_EQ(test::TextLines(*outcome.clipboardText).size(), 25U);
}

TEST(SineWaveTest, UnknownResolutionBecomesMedium) {
    const ShapeOutcome outcome =
        GenerateShape(Panel(ShapeChoice::Sine, "100", "200", "0", "1", "x"), false);
    // Only the resolution box is rewritten. The text then matches a run with "中" given outright.
    EXPECT_EQ(outcome.rewrites, (std::vector<BoxRewrite>{{WaveformBox::Combo21, "中"}}));
    EXPECT_EQ(test::TextLines(*outcome.clipboardText).size(), 24U);
    EXPECT_EQ(
        outcome.clipboardText,
        GenerateShape(Panel(ShapeChoice::Sine, "100", "200", "0", "1", "中"), false).clipboardText);
    const ShapeOutcome high =
        GenerateShape(Panel(ShapeChoice::Sine, "100", "200", "0", "1", "高"), false);
    // At "高" the running sum lands on the end: its sample and the end point
    // give one more record.
    EXPECT_EQ(test::TextLines(*high.clipboardText).size(), 49U);
    // 48 steps a period: the crest is the twelfth sample.
    EXPECT_EQ(test::TextLines(*high.clipboardText)[12], "Line 2050 2100 2054 2099 8 1 0 0");
}

TEST(SineWaveTest, HiddenModeRaisesBaseByLowestSample) {
    // Each case gives the lowest y expected over every record of one period at "中" in hidden mode.
    struct Case {
        const char* amplitude;
        const char* period;
        const char* phase;
        double lowest;
    };
    for (const Case c : {
             Case{"3000", "200", "0", 0},
             Case{"2940", "200", "0", -40},
             Case{"2049", "200", "0", -49},
             // No sample below 0: the base stays at 2000.
             Case{"100", "200", "0", 1900},
             // The crest rounds up to 2050, the trough only to -2049: the
             // trough alone decides.
             Case{"2049.5", "200", "0", -49},
             // The sample on the end is the lowest (-2050, the first -2049).
             Case{"2049.8121962893779", "240", "269", 50},
         }) {
        SCOPED_TRACE(c.amplitude);
        const ShapeOutcome outcome =
            GenerateShape(Panel(ShapeChoice::Sine, c.amplitude, c.period, c.phase, "1"), true);
        // In the first case the lowest point lands exactly on 0. The plain run below shows that
        // the same panel reaches 2000 − 3000 = −1000 without hidden mode.
        EXPECT_EQ(LowestY(Records(*outcome.clipboardText)), c.lowest);
    }
    // Without hidden mode the base stays at 2000.
    const ShapeOutcome plain =
        GenerateShape(Panel(ShapeChoice::Sine, "3000", "200", "0", "1"), false);
    EXPECT_EQ(LowestY(Records(*plain.clipboardText)), -1000);
}

TEST(SineWaveTest, FailuresAreTrappedAndLeaveTheClipboard) {
    const std::vector<std::string> failure = {"SinData Err"};
    for (const auto& panel : {
             Panel(ShapeChoice::Sine, "100", "0", "0"),                 // period 0
             Panel(ShapeChoice::Sine, "100", "200", "40000"),           // phase beyond 16 bits
             Panel(ShapeChoice::Sine, "100", "10", "0", "2300", "高"),  // more than 32767 points
             Panel(ShapeChoice::Sine, "100", "-200", "0"),              // running away from its end
         }) {
        SCOPED_TRACE(panel.text5 + " " + panel.text6);
        // Every panel must fail the same way in both modes: no clipboard text and only the one
        // message.
        for (const bool hidden : {false, true}) {
            const ShapeOutcome outcome = GenerateShape(panel, hidden);
            EXPECT_FALSE(outcome.clipboardText);
            EXPECT_EQ(outcome.messages, failure);
        }
    }
}

// Amplitude 100, period 100, high width 50 and 5 periods give 4 records a period: rise, high run,
// fall, low run. That is 20 records, ending at 1000 + 5·100 = 1500.
TEST(SquareWaveTest, PanelDefaults) {
    const ShapeOutcome outcome =
        GenerateShape(Panel(ShapeChoice::Square, "100", "100", "50"), false);
    const auto lines = test::TextLines(*outcome.clipboardText);
    ASSERT_EQ(lines.size(), 20U);
    EXPECT_EQ(lines[0], "Line 1000 1000 1000 1100 8 1 0 0");
    EXPECT_EQ(lines[1], "Line 1000 1100 1050 1100 8 1 0 0");
    EXPECT_EQ(lines[2], "Line 1050 1100 1050 1000 8 1 0 0");
    EXPECT_EQ(lines[3], "Line 1050 1000 1100 1000 8 1 0 0");
    EXPECT_EQ(lines[19], "Line 1450 1000 1500 1000 8 1 0 0");
}

TEST(SquareWaveTest, HighWidthHalvedAndFractionsKept) {
    const ShapeOutcome outcome =
        GenerateShape(Panel(ShapeChoice::Square, "1.5", "100", "120", "1"), true);
    // A high width of 120 is not less than the period of 100, so the width is rewritten to half
    // the period. The amplitude 1.5 stays fractional in the written records, and the base stays at
    // 1000 even in hidden mode.
    EXPECT_EQ(outcome.rewrites, (std::vector<BoxRewrite>{{WaveformBox::Text6, "50"}}));
    EXPECT_EQ(test::TextLines(*outcome.clipboardText),
              (std::vector<std::string>{
                  "Line 1000 1000 1000 1001.5 8 1 0 0", "Line 1000 1001.5 1050 1001.5 8 1 0 0",
                  "Line 1050 1001.5 1050 1000 8 1 0 0", "Line 1050 1000 1100 1000 8 1 0 0"}));
    // A fractional count of periods is not rounded: 2.5 draws two.
    const ShapeOutcome fractional =
        GenerateShape(Panel(ShapeChoice::Square, "100", "100", "50", "2.5"), false);
    // 2 whole periods × 4 records = 8.
    EXPECT_EQ(test::TextLines(*fractional.clipboardText).size(), 8U);
    // A high width equal to the period is halved too.
    const ShapeOutcome equal =
        GenerateShape(Panel(ShapeChoice::Square, "100", "100", "100"), false);
    EXPECT_EQ(equal.rewrites, (std::vector<BoxRewrite>{{WaveformBox::Text6, "50"}}));
}

TEST(SquareWaveTest, LengthLimitsAtTheirEdges) {
    // Exactly 23000 and exactly 10 units are within the limits.
    for (const auto& panel : {Panel(ShapeChoice::Square, "100", "230", "115", "100"),
                              Panel(ShapeChoice::Square, "100", "10", "5", "1")}) {
        SCOPED_TRACE(panel.text5);
        const ShapeOutcome outcome = GenerateShape(panel, false);
        EXPECT_TRUE(outcome.rewrites.empty());
        EXPECT_TRUE(outcome.clipboardText);
    }
    // 23001 and 9.5 units are not.
    EXPECT_EQ(GenerateShape(Panel(ShapeChoice::Square, "100", "7667", "3833", "3"), false).rewrites,
              (std::vector<BoxRewrite>{{WaveformBox::Combo25, "2"}}));
    EXPECT_EQ(GenerateShape(Panel(ShapeChoice::Square, "100", "9.5", "4", "1"), false).rewrites,
              (std::vector<BoxRewrite>{{WaveformBox::Combo25, "1"}}));
    // 8191 periods are the most: 32764 records.
    const ShapeOutcome most =
        GenerateShape(Panel(ShapeChoice::Square, "100", "2", "1", "8191"), false);
    ASSERT_TRUE(most.clipboardText);
    // 8191 periods × 4 records = 32764 records. With 8192 periods it would be 32768, and that
    // panel gives no clipboard text.
    EXPECT_EQ(test::TextLines(*most.clipboardText).size(), 32764U);
    EXPECT_FALSE(
        GenerateShape(Panel(ShapeChoice::Square, "100", "2", "1", "8192"), false).clipboardText);
}

TEST(SquareWaveTest, FailuresAreTrapped) {
    // Period 0 fails outright. 10 / .001 asks for 10000 periods, and that fails with the same
    // message.
    const std::vector<std::string> failure = {"PalData Err"};
    // Period 0; a tiny period that asks for 10000 periods.
    for (const auto& panel : {Panel(ShapeChoice::Square, "100", "0", "50"),
                              Panel(ShapeChoice::Square, "100", ".001", "50")}) {
        const ShapeOutcome outcome = GenerateShape(panel, false);
        EXPECT_FALSE(outcome.clipboardText);
        EXPECT_EQ(outcome.messages, failure);
    }
}

TEST(EllipseTest, PanelDefaults) {
    const ShapeOutcome outcome =
        GenerateShape(Panel(ShapeChoice::Ellipse, "100", "50", "0"), false);
    const auto lines = test::TextLines(*outcome.clipboardText);
    // A 100 by 50 ellipse at angle 0 is centred on 2000,2000 with half axes 50 and 25. The first
    // record starts at the top, at y 2025.
    ASSERT_EQ(lines.size(), 96U);
    EXPECT_EQ(lines.front(), "Line 2002 2025 2004 2025 8 1 0 0");
    EXPECT_EQ(lines[94].substr(lines[94].size() - 18), " 1998 2025 8 1 0 0");
    EXPECT_EQ(lines.back(), "Line 2002 2025 1998 2025 8 1 0 0");
    const auto records = Records(*outcome.clipboardText);
    // The point on the right end of the major axis (2050,2000) starts exactly one record.
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const Record& r) { return r.x1 == 2050 && r.y1 == 2000; }),
              1);
}

TEST(EllipseTest, RotatedByNinety) {
    const ShapeOutcome outcome =
        GenerateShape(Panel(ShapeChoice::Ellipse, "100", "50", "90"), false);
    const auto lines = test::TextLines(*outcome.clipboardText);
    // Turned by 90°, the outline ends on the left at x 1975, 25 from the centre, instead of at the
    // top.
    EXPECT_EQ(lines.back(), "Line 1975 2002 1975 1998 8 1 0 0");
}

TEST(EllipseTest, HiddenModeMovesCentreByLargestOffset) {
    // A half axis of 2500 moves the centre so that the leftmost point is exactly 0. A half axis of
    // 2049 leaves the centre at 2000, so the outline reaches 2000 − 2049 = −49.
    const ShapeOutcome wide = GenerateShape(Panel(ShapeChoice::Ellipse, "5000", "50", "0"), true);
    EXPECT_EQ(LeftmostX(Records(*wide.clipboardText)), 0);
    const ShapeOutcome stays = GenerateShape(Panel(ShapeChoice::Ellipse, "4098", "50", "0"), true);
    EXPECT_EQ(LeftmostX(Records(*stays.clipboardText)), -49);
}

TEST(EllipseTest, SmallDiametersAreDrawnWithHalfAxisTen) {
    const ShapeOutcome outcome =
        GenerateShape(Panel(ShapeChoice::Ellipse, "15", "x", "0", "5", "?"), false);
    // A diameter of 15, and the letters "x" read as 0, both become "10". The unknown resolution
    // "?" becomes "中". The rewrites come in box order: Text4, Text5, then Combo21.
    EXPECT_EQ(outcome.rewrites, (std::vector<BoxRewrite>{{WaveformBox::Text4, "10"},
                                                         {WaveformBox::Text5, "10"},
                                                         {WaveformBox::Combo21, "中"}}));
    // The leftmost point lies 10 left of the 2000 centre.
    EXPECT_EQ(LeftmostX(Records(*outcome.clipboardText)), 1990);
    // A diameter of 20 (half axis 10) is rewritten as well, 21 is not.
    const ShapeOutcome twenty = GenerateShape(Panel(ShapeChoice::Ellipse, "20", "20", "0"), false);
    EXPECT_EQ(twenty.rewrites,
              (std::vector<BoxRewrite>{{WaveformBox::Text4, "10"}, {WaveformBox::Text5, "10"}}));
    EXPECT_TRUE(
        GenerateShape(Panel(ShapeChoice::Ellipse, "21", "21", "0"), false).rewrites.empty());
}

TEST(EllipseTest, ValueBeyondDoubleRangeIsTrapped) {
    for (const bool hidden : {false, true}) {
        const ShapeOutcome outcome =
            GenerateShape(Panel(ShapeChoice::Ellipse, "1e999", "50", "0"), hidden);
        EXPECT_FALSE(outcome.clipboardText);
        EXPECT_EQ(outcome.messages, std::vector<std::string>{"DaeData Err"});
    }
}

TEST(PolygonTest, HexagonCorners) {
    const ShapeOutcome inscribed =
        GenerateShape(Panel(ShapeChoice::Inscribed, "200", "6", "90"), false);
    // Radius 200 at 90° puts the first corner straight above the centre, at 2000,2200. The others
    // follow every 60°, e.g. 200·cos 30° ≈ 173 to the side.
    EXPECT_EQ(test::TextLines(*inscribed.clipboardText),
              (std::vector<std::string>{
                  "Line 2000 2200 1827 2100 8 1 0 0", "Line 1827 2100 1827 1900 8 1 0 0",
                  "Line 1827 1900 2000 1800 8 1 0 0", "Line 2000 1800 2173 1900 8 1 0 0",
                  "Line 2173 1900 2173 2100 8 1 0 0", "Line 2173 2100 2000 2200 8 1 0 0"}));
    const ShapeOutcome circumscribed =
        GenerateShape(Panel(ShapeChoice::Circumscribed, "200", "6", "90"), false);
    // Circumscribed corners lie at 200 / cos 30° ≈ 231 from the centre, so the sides run at x 1800
    // and 2200, 200 out.
    EXPECT_EQ(test::TextLines(*circumscribed.clipboardText),
              (std::vector<std::string>{
                  "Line 2000 2231 1800 2115 8 1 0 0", "Line 1800 2115 1800 1884 8 1 0 0",
                  "Line 1800 1884 2000 1769 8 1 0 0", "Line 2000 1769 2200 1885 8 1 0 0",
                  "Line 2200 1885 2200 2116 8 1 0 0", "Line 2200 2116 2000 2231 8 1 0 0"}));
}

TEST(PolygonTest, HiddenModeSquareAtFortyFive) {
    const ShapeOutcome outcome =
        GenerateShape(Panel(ShapeChoice::Inscribed, "5000", "4", "45"), true);
    // With radius 5000 at 45°, the corners lie 5000·cos 45° ≈ 3536 either side of a centre that
    // hidden mode moves to 3600,3600.
    EXPECT_EQ(
        test::TextLines(*outcome.clipboardText),
        (std::vector<std::string>{"Line 7136 7136 64 7136 8 1 0 0", "Line 64 7136 64 64 8 1 0 0",
                                  "Line 64 64 7136 64 8 1 0 0", "Line 7136 64 7136 7136 8 1 0 0"}));
}

TEST(PolygonTest, HiddenModeCentreKeptByAnOffsetEqualToIt) {
    // The corner at 10° raises the centre to 2100; the one at 180° is 2100
    // away, which is not beyond it.
    const ShapeOutcome outcome =
        GenerateShape(Panel(ShapeChoice::Inscribed, "2100", "36", "10"), true);
    EXPECT_EQ(test::TextLines(*outcome.clipboardText).front(), "Line 4168 2465 4073 2818 8 1 0 0");
}

TEST(PolygonTest, OneCornerIsOnePoint) {
    // A single corner becomes one record from the top point back to itself, with a line feed after
    // it.
    EXPECT_EQ(*GenerateShape(Panel(ShapeChoice::Inscribed, "200", "1", "90"), false).clipboardText,
              "Line 2000 2200 2000 2200 8 1 0 0\n");
}

TEST(PolygonTest, FailuresReachTheEditCommand) {
    // The message keeps its two leading blanks.
    const std::vector<std::string> failure = {"  Command1 Err"};
    for (const auto& panel : {Panel(ShapeChoice::Inscribed, "200", "0", "0"),
                              Panel(ShapeChoice::Inscribed, "200", "-3", "0"),
                              Panel(ShapeChoice::Inscribed, "200", "93", "0"),
                              Panel(ShapeChoice::Circumscribed, "40000", "6", "0")}) {
        SCOPED_TRACE(panel.text4 + " " + panel.text5);
        const ShapeOutcome outcome = GenerateShape(panel, false);
        // 0, −3 and 93 corners fail, as does a circumscribed radius of 40000. Every failure gives
        // the same message.
        EXPECT_FALSE(outcome.clipboardText);
        EXPECT_EQ(outcome.messages, failure);
    }
    // 92 corners still fit.
    EXPECT_EQ(
        test::TextLines(
            *GenerateShape(Panel(ShapeChoice::Inscribed, "200", "92", "0"), false).clipboardText)
            .size(),
        92U);
}

TEST(GenerateShapeTest, NoShapeAndLettersEverywhere) {
    // ShapeChoice::None gives no clipboard text.
    EXPECT_FALSE(GenerateShape(Panel(ShapeChoice::None, "1", "2", "3"), false).clipboardText);
    // Letters read as 0: a period or a corner count of 0 fails, the ellipse
    // draws its smallest outline.
    struct Case {
        ShapeChoice shape;
        const char* message;
    };
    for (const Case c :
         {Case{ShapeChoice::Sine, "SinData Err"}, Case{ShapeChoice::Square, "PalData Err"},
          Case{ShapeChoice::Inscribed, "  Command1 Err"},
          Case{ShapeChoice::Circumscribed, "  Command1 Err"}}) {
        for (const bool hidden : {false, true}) {
            const ShapeOutcome outcome =
                GenerateShape(Panel(c.shape, "abc", "de", "f", "gh", "ij"), hidden);
            EXPECT_FALSE(outcome.clipboardText);
            EXPECT_EQ(outcome.messages, std::vector<std::string>{c.message});
        }
    }
    const ShapeOutcome ellipse =
        GenerateShape(Panel(ShapeChoice::Ellipse, "abc", "de", "f", "gh", "ij"), true);
    // The ellipse still draws, even in hidden mode, and reports nothing.
    EXPECT_TRUE(ellipse.clipboardText);
    EXPECT_TRUE(ellipse.messages.empty());
}

}  // namespace
}  // namespace kelo
