#include "render/frame.h"

#include <gtest/gtest.h>

namespace kelo::render {
namespace {

// A box fitted into a 400 x 300 view with 10 pixels of margin (a room of
// 380 x 280), centred, aspect kept; a box without extent one way is fitted
// the other way; scales kept within their limits.
TEST(RenderFrame, FitFrameFitsCentresAndClamps) {
    struct Case {
        const char* name;
        Box box;
        double width;
        double height;
        Frame frame;
    };
    const Case cases[] = {
        {"wide", {0, 0, 100, 50, false}, 400, 300, {3.8, {0, 0}, {10, 55}}},
        {"tall", {-10, 20, 40, 160, false}, 400, 300, {2, {-10, 20}, {150, 10}}},
        {"vertical line", {0, 0, 0, 100, false}, 400, 300, {2.8, {0, 0}, {200, 10}}},
        {"horizontal line", {0, 0, 100, 0, false}, 400, 300, {3.8, {0, 0}, {10, 150}}},
        {"point", {5, 5, 5, 5, false}, 400, 300, {1, {5, 5}, {200, 150}}},
        {"empty", {}, 400, 300, {}},
        {"no room left", {0, 0, 100, 50, false}, 10, 10, {0.01, {0, 0}, {4.5, 4.75}}},
        {"huge", {0, 0, 4e6, 0, false}, 1, 1, {kMinScale, {0, 0}, {-1.5, 0.5}}},
        {"tiny", {0, 0, 0.001, 0.001, false}, 400, 300, {kMaxScale, {0, 0}, {199.95, 149.95}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Frame frame = FitFrame(c.box, c.width, c.height, 10);
        EXPECT_DOUBLE_EQ(frame.scale, c.frame.scale);
        EXPECT_EQ(frame.origin, c.frame.origin);
        EXPECT_DOUBLE_EQ(frame.offset.x, c.frame.offset.x);
        EXPECT_DOUBLE_EQ(frame.offset.y, c.frame.offset.y);
    }
}

TEST(RenderFrame, UniteBoxesKeepsAnEmptySideOut) {
    const Box a{0, 0, 10, 10, false};
    const Box b{-5, 20, 5, 30, false};
    EXPECT_EQ(UniteBoxes(a, b), (Box{-5, 0, 10, 30, false}));
    EXPECT_EQ(UniteBoxes(a, Box{}), a);
    EXPECT_EQ(UniteBoxes(Box{}, b), b);
    EXPECT_TRUE(UniteBoxes(Box{}, Box{}).empty);
}

}  // namespace
}  // namespace kelo::render
