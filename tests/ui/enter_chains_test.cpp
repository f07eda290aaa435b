/*
 * Tests the Enter-key chains of the edit dialog through NextInEnterChain, which maps a control's
 * name to the name Enter moves the focus to, or to "" where there is none. Walk feeds each answer
 * back in, so a ring shows up as a walk that returns to its start. The element-count chain ends at
 * Command1, and names outside every chain give "".
 */
#include "ui/edit_dialog/enter_chains.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelo::ui {
namespace {

// Follows the chain from `start` for `steps` Enter presses.
std::vector<std::string> Walk(std::string_view start, int steps) {
    // The list starts with `start`, so `steps` presses give steps + 1 names; each step asks from
    // the last name reached.
    std::vector<std::string> visited{std::string(start)};
    for (int i = 0; i < steps; ++i) visited.emplace_back(NextInEnterChain(visited.back()));
    return visited;
}

// Fourteen presses bring the walk back to Combo4, so this ring has fourteen members, with Combo2
// and Combo3 joining the display columns' chain.
TEST(EnterChains, DisplayAndCommonRing) {
    EXPECT_EQ(Walk("Combo4", 14),
              (std::vector<std::string>{"Combo4", "Combo7", "Combo10", "Check3", "Combo5", "Combo8",
                                        "Combo11", "Check4", "Combo6", "Combo9", "Combo12",
                                        "Check5", "Combo2", "Combo3", "Combo4"}));
}

// Six presses close the ring back at Text1.
TEST(EnterChains, ArcRing) {
    EXPECT_EQ(Walk("Text1", 6), (std::vector<std::string>{"Text1", "Text2", "Text3", "Combo1",
                                                          "Combo13", "Combo14", "Text1"}));
}

TEST(EnterChains, ElementCountEndsAtTheEditButton) {
    EXPECT_EQ(Walk("Text7", 2), (std::vector<std::string>{"Text7", "Text8", "Command1"}));
    EXPECT_EQ(NextInEnterChain("Command1"), "");
}

TEST(EnterChains, PanelsWithoutChain) {
    for (const char* name : {"Combo15", "Combo19", "Check9", "Text4", ""}) {
        EXPECT_EQ(NextInEnterChain(name), "") << name;
    }
}

}  // namespace
}  // namespace kelo::ui
