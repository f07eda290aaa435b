/*
 * Checks PickWindowTitle: a title equal to the wanted one wins over any earlier title that only
 * begins with it; otherwise the first such title is picked, and no match gives nullopt.
 */
#include "platform/title_match.h"

#include <gtest/gtest.h>

namespace kelo::platform {
namespace {

TEST(PickWindowTitle, ExactTitleWinsOverEarlierPrefixMatches) {
    struct Case {
        std::vector<std::string> titles;
        std::optional<std::size_t> picked;
    };
    const Case cases[] = {
        {{"Vindor - x", "Vindor "}, 1},
        {{"Vindor - x", "Vindor - y"}, 0},
        {{"Kelo", "Vindor", "vindor x", " Vindor x"}, std::nullopt},  // no blank, case, leading
        {{}, std::nullopt},
        {{"", "Vindor ", "Vindor "}, 1},
        {{"Vindor 設計.sch"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles.size());
        EXPECT_EQ(PickWindowTitle(c.titles, "Vindor "), c.picked);
    }
    // An empty wanted title picks nothing, not even a blank title.
    EXPECT_EQ(PickWindowTitle({"", "x"}, ""), std::nullopt);
}

}  // namespace
}  // namespace kelo::platform
