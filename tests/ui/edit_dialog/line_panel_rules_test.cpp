// The line panel's handlers: "連結" and "接合", "最短" and the end pairs.

#include "rules_fixture.h"

namespace kelo::ui {
namespace {

using LinePanelRulesTest = RulesTest;

TEST_F(LinePanelRulesTest, JoinKeepsTheFirstEndPairAndSetsShortestAside) {
    Check("Check13")->setChecked(true);
    Check("Check15")->setChecked(true);
    Check("Check17")->setChecked(true);
    Check("Check18")->setChecked(true);
    EXPECT_FALSE(Enabled("Check15"));  // "最短" in use

    Option("Option10")->setChecked(true);

    EXPECT_FALSE(Check("Check14")->isChecked());
    EXPECT_TRUE(Check("Check15")->isChecked());
    EXPECT_FALSE(Check("Check17")->isChecked());
    for (const char* name : {"Check14", "Check15", "Check16", "Check17"}) {
        EXPECT_TRUE(Enabled(name)) << name;
    }
    EXPECT_FALSE(Enabled("Check18"));
    EXPECT_TRUE(Check("Check18")->isChecked());  // its value stays

    // With "接合", checking a pair unchecks the other three.
    Check("Check16")->setChecked(true);
    EXPECT_FALSE(Check("Check15")->isChecked());

    // Back to "連結": "最短" is usable again and still checked.
    Option("Option9")->setChecked(true);
    EXPECT_TRUE(Enabled("Check18"));
    EXPECT_FALSE(Enabled("Check16"));
}

TEST_F(LinePanelRulesTest, EndPairsDecideTheEditButton) {
    Check("Check13")->setChecked(true);
    Check("Check14")->setChecked(true);
    Check("Check17")->setChecked(true);  // "連結" allows several pairs
    EXPECT_TRUE(Check("Check14")->isChecked());
    Check("Check14")->setChecked(false);
    EXPECT_TRUE(EditButton()->isEnabled());
    Check("Check17")->setChecked(false);
    EXPECT_FALSE(EditButton()->isEnabled());
    // "最短" does not touch the edit button.
    Check("Check18")->setChecked(true);
    EXPECT_FALSE(EditButton()->isEnabled());
}

TEST_F(LinePanelRulesTest, LeavingLineModeKeepsTheValues) {
    Check("Check13")->setChecked(true);
    Option("Option10")->setChecked(true);
    Check("Check16")->setChecked(true);
    Check("Check13")->setChecked(false);
    EXPECT_TRUE(Option("Option10")->isChecked());
    EXPECT_TRUE(Check("Check16")->isChecked());
    EXPECT_FALSE(Enabled("Check16"));
    EXPECT_FALSE(Enabled("Option10"));
    // Back on: "連結" is selected again.
    Check("Check13")->setChecked(true);
    EXPECT_TRUE(Option("Option9")->isChecked());
    EXPECT_TRUE(Enabled("Check18"));
}

}  // namespace
}  // namespace kelo::ui
