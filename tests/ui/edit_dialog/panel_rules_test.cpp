// The panel rules: what each check box enables, disables and clears, the
// three exclusive modes with their cascades, the idle rule, Check21.

#include <vector>

#include "rules_fixture.h"

namespace kelo::ui {
namespace {

// One panel: its check box and the controls that the rules enable exactly while that box is
// checked.
struct PanelRow {
    const char* checkBox;
    std::vector<const char*> controls;  // enabled exactly while it is checked
};

// Built once on first call and shared by the tests below. A new panel added here is picked up by
// both the idle-start test and the switching test.
const std::vector<PanelRow>& PanelRows() {
    static const std::vector<PanelRow> rows = {
        {"Check7", {"Label5", "Label6", "Combo2", "Combo3", "Check8"}},
        {"Check6",
         {"Text1", "Text2", "Text3", "Label1", "Label2", "Label3", "Label4", "Label10", "Label11",
          "Combo1", "Combo13", "Combo14", "Check2"}},
        {"Check1",
         {"Label7", "Label8", "Label9", "Combo4", "Combo5", "Combo6", "Combo7", "Combo8", "Combo9",
          "Combo10", "Combo11", "Combo12", "Check3", "Check4", "Check5"}},
        {"Check9",
         {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Check10", "Check11",
          "Combo15", "Combo16", "Combo17", "Combo18"}},
        {"Check19", {"Text7", "Text8"}},
        {"Check20", {"Label18", "Label19", "Label21", "Combo19", "Combo20", "Combo22"}},
        {"Check13", {"Check14", "Check15", "Check16", "Check17", "Check18", "Option9", "Option10"}},
        {"Check12", {"Option4", "Option5", "Option6", "Option7", "Option8"}},
    };
    return rows;
}

using PanelRulesTest = RulesTest;

// The fixture has already run ApplyPanelRules, so this is the state after the rules with nothing
// checked. The edit button and every panel control start disabled.
TEST_F(PanelRulesTest, StartsIdleWithEveryPanelOff) {
    EXPECT_FALSE(EditButton()->isEnabled());
    for (const PanelRow& row : PanelRows()) {
        for (const char* name : row.controls) EXPECT_FALSE(Enabled(name)) << name;
    }
    for (const char* name :
         {"Option1", "Option2", "Option3", "Text4", "Text5", "Text6", "Combo21", "Combo25"}) {
        EXPECT_FALSE(Enabled(name)) << name;
    }
    // The arrow labels are left as the layout made them.
    EXPECT_TRUE(Enabled("Label20"));
}

// Rows are tried one at a time and each is unchecked again, so the next row starts idle. With no
// other panel checked, unchecking also disables the edit button.
TEST_F(PanelRulesTest, EachPanelCheckBoxSwitchesItsControlsAndTheEditButton) {
    for (const PanelRow& row : PanelRows()) {
        SCOPED_TRACE(row.checkBox);
        Check(row.checkBox)->setChecked(true);
        for (const char* name : row.controls) EXPECT_TRUE(Enabled(name)) << name;
        EXPECT_TRUE(EditButton()->isEnabled());
        Check(row.checkBox)->setChecked(false);
        for (const char* name : row.controls) EXPECT_FALSE(Enabled(name)) << name;
        EXPECT_FALSE(EditButton()->isEnabled());
    }
}

// Each text-edit panel clears waveform mode (Check12) and line mode (Check13) and gives the button
// its "編集" text. The six text-edit panels can still all be checked together.
TEST_F(PanelRulesTest, TextEditPanelsCombineAndClearTheOtherModes) {
    const char* textEdits[] = {"Check7", "Check6", "Check1", "Check9", "Check19", "Check20"};
    for (const char* name : textEdits) {
        SCOPED_TRACE(name);
        Check("Check12")->setChecked(true);
        Check(name)->setChecked(true);
        EXPECT_FALSE(Check("Check12")->isChecked());
        EXPECT_EQ(EditButton()->text(), "編集");
        Check("Check13")->setChecked(true);
        Check(name)->setChecked(true);
        EXPECT_FALSE(Check("Check13")->isChecked());
        EXPECT_TRUE(EditButton()->isEnabled());
    }
    for (const char* name : textEdits) Check(name)->setChecked(true);
    for (const char* name : textEdits) EXPECT_TRUE(Check(name)->isChecked()) << name;
}

// The button goes off only when no panel is left checked. With Check7 cleared, Check19 still keeps
// it on; clearing Check19 as well leaves none.
TEST_F(PanelRulesTest, IdleRuleLooksAtTheOtherPanels) {
    Check("Check7")->setChecked(true);
    Check("Check19")->setChecked(true);
    Check("Check7")->setChecked(false);
    EXPECT_TRUE(EditButton()->isEnabled());
    Check("Check19")->setChecked(false);
    EXPECT_FALSE(EditButton()->isEnabled());
}

// Line mode clears Check7 and Check6. Clearing Check6 also clears its Check2, which unchecks and
// disables Option1 to Option3. Line mode then selects Option9 as its default.
TEST_F(PanelRulesTest, LineModeClearsTheArcPanelWithItsGridOptions) {
    Check("Check7")->setChecked(true);
    Check("Check6")->setChecked(true);
    Check("Check2")->setChecked(true);
    Option("Option2")->setChecked(true);

    Check("Check13")->setChecked(true);

    EXPECT_FALSE(Check("Check7")->isChecked());
    EXPECT_FALSE(Check("Check6")->isChecked());
    EXPECT_FALSE(Check("Check2")->isChecked());
    for (const char* name : {"Option1", "Option2", "Option3"}) {
        EXPECT_FALSE(Option(name)->isChecked()) << name;
        EXPECT_FALSE(Enabled(name)) << name;
    }
    EXPECT_FALSE(Enabled("Combo2"));
    EXPECT_TRUE(Option("Option9")->isChecked());
    EXPECT_TRUE(EditButton()->isEnabled());
}

// The reverse cascade: a text-edit panel clears Check13 and disables all of line mode's controls,
// while its own Combo4 becomes usable.
TEST_F(PanelRulesTest, TextEditModeClearsLineMode) {
    Check("Check13")->setChecked(true);
    Check("Check1")->setChecked(true);
    EXPECT_FALSE(Check("Check13")->isChecked());
    for (const char* name :
         {"Check14", "Check15", "Check16", "Check17", "Check18", "Option9", "Option10"}) {
        EXPECT_FALSE(Enabled(name)) << name;
    }
    EXPECT_TRUE(Enabled("Combo4"));
    EXPECT_TRUE(EditButton()->isEnabled());
}

// Waveform mode clears all six text-edit panels and line mode, and the button text becomes "作成".
// Checking Check13 gives the text back and clears Check12. Clearing Check13 with nothing else
// checked disables the button.
TEST_F(PanelRulesTest, WaveformModeClearsEveryOtherPanelAndNamesTheButton) {
    for (const char* name : {"Check7", "Check6", "Check1", "Check9", "Check19", "Check20"}) {
        Check(name)->setChecked(true);
    }
    Check("Check12")->setChecked(true);
    for (const char* name :
         {"Check7", "Check6", "Check1", "Check9", "Check19", "Check20", "Check13"}) {
        EXPECT_FALSE(Check(name)->isChecked()) << name;
    }
    EXPECT_EQ(EditButton()->text(), "作成");
    EXPECT_TRUE(EditButton()->isEnabled());

    Check("Check13")->setChecked(true);
    EXPECT_FALSE(Check("Check12")->isChecked());
    EXPECT_EQ(EditButton()->text(), "編集");
    Check("Check13")->setChecked(false);
    EXPECT_FALSE(EditButton()->isEnabled());
}

// Check2 enables Option1 to Option3 inside Check6's panel, and clearing it also clears the
// selected option. Check10 disables two labels and Combo15 and Combo16 but not Combo17. Check11
// disables Combo18.
TEST_F(PanelRulesTest, GridBoxesInsidePanels) {
    Check("Check6")->setChecked(true);
    EXPECT_FALSE(Enabled("Option1"));
    Check("Check2")->setChecked(true);
    EXPECT_TRUE(Enabled("Option1"));
    Option("Option3")->setChecked(true);
    Check("Check2")->setChecked(false);
    EXPECT_FALSE(Option("Option3")->isChecked());
    EXPECT_FALSE(Enabled("Option3"));

    Check("Check9")->setChecked(true);
    Check("Check10")->setChecked(true);
    for (const char* name : {"Label14", "Label15", "Combo15", "Combo16"}) {
        EXPECT_FALSE(Enabled(name)) << name;
    }
    EXPECT_TRUE(Enabled("Combo17"));
    Check("Check11")->setChecked(true);
    EXPECT_FALSE(Enabled("Combo18"));
    // Switching the panel on again enables every control, grid boxes kept.
    Check("Check9")->setChecked(false);
    // Switching the panel back on enables all its controls, even those Check10 and Check11
    // disabled, while both boxes stay checked.
    Check("Check9")->setChecked(true);
    EXPECT_TRUE(Check("Check10")->isChecked());
    for (const char* name : {"Combo15", "Combo16", "Combo17", "Combo18", "Label14"}) {
        EXPECT_TRUE(Enabled(name)) << name;
    }
}

// ApplyPanelRules works from the checked values alone. It turns Text1 and the edit button back on
// after they were forced off, and leaves Combo4 off because Check1 is unchecked.
TEST_F(PanelRulesTest, ApplyPanelRulesFollowsTheValuesSetBefore) {
    // Values as a settings file would leave them, then the rules of all panels.
    Check("Check6")->setChecked(true);
    Check("Check19")->setChecked(true);
    Text("Text1")->setEnabled(false);
    EditButton()->setEnabled(false);
    ApplyPanelRules(dialog);
    EXPECT_TRUE(Enabled("Text1"));
    EXPECT_TRUE(Enabled("Text7"));
    EXPECT_FALSE(Enabled("Combo4"));
    EXPECT_TRUE(EditButton()->isEnabled());
}

// Only clearing Check21 touches the main window's factor: "3", "2" and an empty text become "1.0",
// while "2.0" and "0.7" are kept. Each case sets the factor first, so one case does not carry into
// the next.
TEST_F(PanelRulesTest, ClearingCheck21ResetsAFactorOutsideTheList) {
    struct Case {
        const char* factor;
        const char* after;
    };
    for (const Case& c : {Case{"3", "1.0"}, Case{"2.0", "2.0"}, Case{"0.7", "0.7"},
                          Case{"2", "1.0"}, Case{"", "1.0"}}) {
        SCOPED_TRACE(c.factor);
        mainWindow.factorText = c.factor;
        Check("Check21")->setChecked(true);
        EXPECT_EQ(mainWindow.factorText, c.factor);  // checking does nothing at once
        Check("Check21")->setChecked(false);
        EXPECT_EQ(mainWindow.factorText, c.after);
    }
}

}  // namespace
}  // namespace kelo::ui
