// Shapes and arc snaps whose coordinates hang on the last bits of a sine, a
// cosine or an arc tangent: huge and near-half-turn angles, amplitudes up to
// 1e99, the hidden mode. The expected bytes are the Linux program's; every
// build must write them (the platforms' own math libraries did not).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "edit/arc_edit.h"
#include "edit/shapes.h"
#include "support/test_data.h"

namespace kelo {
namespace {

// One panel and mode, the record count the text must have, and chosen records by index that must
// match byte for byte.
struct ShapeCase {
    WaveformPanelValues panel;
    bool hidden;
    std::size_t lineCount;
    std::vector<std::pair<std::size_t, std::string>> lines;  // index, record
};

TEST(TrigHeavyShapes, SameBytesOnEveryBuild) {
    // Coordinates beyond the integer range are written in E notation with up to 15 significant
    // digits and no trailing zeros, as in 1E+99. Smaller values are written as whole numbers.
    const ShapeCase cases[] = {
        {{ShapeChoice::Sine, "1e99", "100", "360", "1", "低"},
         false,
         13,
         {{0, "Line 2000 8.20413714061325E+89 2008 5.00000000769707E+98 8 1 0 0"},
          {3, "Line 2025 1E+99 2033 8.66025403237496E+98 8 1 0 0"},
          {6, "Line 2050 -1.23062057109199E+90 2058 -5.00000001124957E+98 8 1 0 0"},
          {9, "Line 2075 -1E+99 2083 -8.66025403032393E+98 8 1 0 0"},
          {12, "Line 2100 1.64082742812265E+90 2100 8.20413714061325E+89 8 1 0 0"}}},
        {{ShapeChoice::Sine, "9999", "360", "180", "1", "低"},
         true,
         13,
         {{0, "Line 2000 10000 2030 5000 8 1 0 0"},
          {3, "Line 2090 1 2120 1341 8 1 0 0"},
          {6, "Line 2180 10000 2210 15000 8 1 0 0"},
          {9, "Line 2270 19999 2300 18659 8 1 0 0"},
          {12, "Line 2360 10000 2360 10000 8 1 0 0"}}},
        {{ShapeChoice::Ellipse, "100", "5", "1e99", "5", "低"},
         true,
         52,
         {{0, "Line 1989 2002 1987 2002 8 1 0 0"},
          {12, "Line 1951 2008 1953 2008 8 1 0 0"},
          {24, "Line 1989 2002 1990 2002 8 1 0 0"},
          {36, "Line 2045 1992 2049 1992 8 1 0 0"},
          {48, "Line 2016 1997 2013 1998 8 1 0 0"},
          {51, "Line 1989 2002 2010 1998 8 1 0 0"}}},
        {{ShapeChoice::Ellipse, "1e99", "9e9", "180", "5", "低"},
         false,
         52,
         {{0,
           "Line -4.16666666666667E+97 -1.70919523762776E+88 -8.33333333333333E+97 "
           "-3.41839047525552E+88 8 1 0 0"},
          {12,
           "Line -5E+98 -2.05103428515331E+89 -4.79166666666667E+98 -1.96557452327192E+89 8 1 0 "
           "0"},
          // Near the axis the offset is the difference of two huge values.
          {24,
           "Line -4.16666666666668E+97 -1.70919523762777E+88 -1.51771007205135E+83 "
           "-6.22575078539965E+73 8 1 0 0"},
          {36, "Line 4.58333333333333E+98 1.88011476139054E+89 5E+98 2.05103428515331E+89 8 1 0 0"},
          {51,
           "Line -4.16666666666667E+97 -1.70919523762776E+88 1.51771007205135E+83 "
           "6.22575078539965E+73 8 1 0 0"}}},
        {{ShapeChoice::Ellipse, "5000", "4999", "-180", "5", "低"},
         true,
         52,
         {{0, "Line 2292 9 2083 35 8 1 0 0"},
          {12, "Line 0 2500 0 2500 8 1 0 0"},
          {24, "Line 2083 4965 2292 4991 8 1 0 0"},
          {36, "Line 4792 3499 4896 3214 8 1 0 0"},
          {48, "Line 3333 143 3125 80 8 1 0 0"},
          {51, "Line 2292 9 2708 9 8 1 0 0"}}},
        {{ShapeChoice::Inscribed, "9999", "5", "180", "5", "中"},
         true,
         5,
         {{0, "Line 1 9600 6910 90 8 1 0 0"},
          {1, "Line 6910 90 18089 3723 8 1 0 0"},
          {2, "Line 18089 3723 18089 15477 8 1 0 0"},
          {3, "Line 18089 15477 6910 19110 8 1 0 0"},
          {4, "Line 6910 19110 1 9600 8 1 0 0"}}},
        {{ShapeChoice::Circumscribed, "5000", "3", "-360", "5", "中"},
         false,
         3,
         {{0, "Line 12000 2000 -3000 10660 8 1 0 0"},
          {1, "Line -3000 10660 -3000 -6660 8 1 0 0"},
          {2, "Line -3000 -6660 12000 2000 8 1 0 0"}}},
        {{ShapeChoice::Inscribed, "5000", "4", "9999", "5", "中"},
         false,
         4,
         {{0, "Line 2782 -2938 6938 2782 8 1 0 0"},
          {1, "Line 6938 2782 1218 6938 8 1 0 0"},
          {2, "Line 1218 6938 -2938 1218 8 1 0 0"},
          {3, "Line -2938 1218 2782 -2938 8 1 0 0"}}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.panel.text4 + " " + c.panel.text5 + " " + c.panel.text6 +
                     (c.hidden ? " hidden" : ""));
        const ShapeOutcome outcome = GenerateShape(c.panel, c.hidden);
        // Each case must draw. A missing text fails the case at once, since the lines are
        // dereferenced next.
        ASSERT_TRUE(outcome.clipboardText);
        const auto lines = test::TextLines(*outcome.clipboardText);
        // The count is asserted before indexing, so a short text cannot make lines[index] read
        // past its end.
        ASSERT_EQ(lines.size(), c.lineCount);
        // The index is printed with a failure so the differing record can be found.
        for (const auto& [index, record] : c.lines) EXPECT_EQ(lines[index], record) << index;
    }
}

TEST(TrigHeavyArcSnaps, SameBytesOnEveryBuild) {
    // An arc record, whether its end or its start is snapped, and the record expected after the
    // snap.
    const struct {
        const char* line;
        bool snapEnd;
        const char* expected;
    } cases[] = {
        {"Arc 100 100 50 1e99 -9e9 0 1 0 0", false, "Arc 149 92 50 1e99 -9e9 0 1 0 0"},
        {"Arc 100 100 50 1e99 -9e9 0 1 0 0", true, "Arc 50 101 50 1e99 -9e9 0 1 0 0"},
        {"Arc 1234 567 4999 180 360 0 1 0 0", false, "Arc 1199 600 4999 180 360 0 1 0 0"},
        {"Arc 1234 567 4999 180 360 0 1 0 0", true, "Arc 1201 600 4999 180 360 0 1 0 0"},
        {"Arc 5 5 7 1e22 0.01 0 1 0 0", false, "Arc -7 2 7 1e22 0.01 0 1 0 0"},
        {"Arc 5 5 7 1e22 0.01 0 1 0 0", true, "Arc -7 0 7 1e22 0.01 0 1 0 0"},
        {"Arc 3000 3000 2500 -9e9 1e99 0 1 0 0", false, "Arc 3001 2951 2500 -9e9 1e99 0 1 0 0"},
        {"Arc 3000 3000 2500 -9e9 1e99 0 1 0 0", true, "Arc 2966 2992 2500 -9e9 1e99 0 1 0 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + (c.snapEnd ? " end" : " start"));
        ArcEditValues values;
        // Exactly one snap is on in each case, so each line is checked once for its start and once
        // for its end.
        values.snapStart = !c.snapEnd;
        values.snapEnd = c.snapEnd;
        RecordLineList lines = {c.line};
        // ApplyArcEdit must return false for each of these records before the result is compared.
        ASSERT_FALSE(ApplyArcEdit(lines, values));
        // Only the centre coordinates change. The radius and the huge or negative angles are
        // written back exactly as they were read.
        EXPECT_EQ(lines[0], c.expected);
    }
}

}  // namespace
}  // namespace kelo
