// The waveform panel: shape defaults, switching, range checks on leaving a
// box, Enter targets and the hidden-mode keys on Check12.

#include "rules_fixture.h"

namespace kelo::ui {
namespace {

// Fixture for the waveform panel; Leave drives a box through its lost-focus check and returns what
// the check left behind.
class WaveformRulesTest : public RulesTest {
  protected:
    // Checking Check12 switches the panel on; with no shape chosen yet, Option4 is enabled but
    // Text4 is not, and the boxes hold 100 and 50.
    WaveformRulesTest() { Check("Check12")->setChecked(true); }

    // Sets a box's text, then moves the focus away from it.
    QString Leave(const char* name, const char* text) {
        // The box takes the focus first, so that the later move to Check12 is a focus loss for
        // this box and runs its range check.
        Focus(name);
        if (auto* box = qobject_cast<QLineEdit*>(Get(name))) {
            box->setText(text);
        } else {
            // Anything that is not a QLineEdit is handled as a combo, and its edit text is set
            // instead.
            Combo(name)->setEditText(text);
        }
        Focus("Check12");
        // The text after the check, e.g. "9999" in Text4 under Option4 comes back as "5000".
        if (auto* box = qobject_cast<QLineEdit*>(Get(name))) return box->text();
        return Combo(name)->currentText();
    }
};

// Each shape sets its own tool tips (with ranges) and default texts in Text4 to Text6, and enables
// Combo21 and Combo25 by shape; all three boxes are enabled for every shape.
TEST_F(WaveformRulesTest, EachShapeSetsItsDefaultsAndCombos) {
    struct Case {
        const char* option;
        const char* tip4;
        const char* text4;
        const char* tip5;
        const char* text5;
        const char* tip6;
        const char* text6;
        bool combo21;
        bool combo25;
    };
    const Case cases[] = {
        {"Option4", "波高値(10～5000)", "100", "周期(10～5000)", "200", "位相(0～360)", "0", true,
         true},
        {"Option5", "波高値(10～5000)", "100", "周期(10～5000)", "100", "Ｈｉｇｈ幅(5～2500)", "50",
         false, true},
        {"Option6", "Ｘ径(10～5000)", "100", "Ｙ径(10～5000)", "50", "回転角度(0～360)", "0", true,
         false},
        {"Option7", "半径(10～5000)", "200", "角数(3～50)", "6", "回転角度(0～360)", "90", false,
         false},
        {"Option8", "半径(10～5000)", "200", "角数(3～50)", "6", "回転角度(0～360)", "90", false,
         false},
    };
    // This is set once, before the loop, so each row can also check that switching shapes leaves
    // the combo texts alone.
    Combo("Combo25")->setEditText("15");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        Option(c.option)->setChecked(true);
        EXPECT_EQ(Text("Text4")->toolTip(), c.tip4);
        EXPECT_EQ(Text("Text4")->text(), c.text4);
        EXPECT_EQ(Text("Text5")->toolTip(), c.tip5);
        EXPECT_EQ(Text("Text5")->text(), c.text5);
        EXPECT_EQ(Text("Text6")->toolTip(), c.tip6);
        EXPECT_EQ(Text("Text6")->text(), c.text6);
        for (const char* box : {"Text4", "Text5", "Text6"}) EXPECT_TRUE(Enabled(box)) << box;
        EXPECT_EQ(Enabled("Combo21"), c.combo21);
        EXPECT_EQ(Enabled("Combo25"), c.combo25);
        EXPECT_EQ(Combo("Combo25")->currentText(), "15");  // the combos keep their texts
    }
}

// Turning Check12 off disables the panel and shows the edit button as "編集"; turning it back on
// resets Text4 of the still-selected Option4 from 300 to 100, and the button reads "作成".
TEST_F(WaveformRulesTest, SwitchingOnResetsTheSelectedShapesTexts) {
    Option("Option4")->setChecked(true);
    Text("Text4")->setText("300");
    Check("Check12")->setChecked(false);
    for (const char* name : {"Option4", "Text4", "Text5", "Text6", "Combo21", "Combo25"}) {
        EXPECT_FALSE(Enabled(name)) << name;
    }
    EXPECT_FALSE(EditButton()->isEnabled());
    EXPECT_EQ(EditButton()->text(), "編集");
    Check("Check12")->setChecked(true);
    EXPECT_EQ(Text("Text4")->text(), "100");
    EXPECT_EQ(EditButton()->text(), "作成");
}

TEST_F(WaveformRulesTest, NoShapeLeavesTheBoxesAsTheyAre) {
    EXPECT_TRUE(Enabled("Option4"));
    EXPECT_FALSE(Enabled("Text4"));
    EXPECT_EQ(Text("Text4")->text(), "100");
    EXPECT_EQ(Text("Text5")->text(), "50");
}

TEST_F(WaveformRulesTest, BoxesTakeOnlyDigits) {
    Option("Option4")->setChecked(true);
    Text("Text4")->clear();
    // The box drops every key that is not a digit, so "1x2.5-" becomes "125"; Combo25 takes
    // letters and is corrected only on leaving ("abc" becomes 1).
    QTest::keyClicks(Text("Text4"), "1x2.5-");
    EXPECT_EQ(Text("Text4")->text(), "125");
    Combo("Combo25")->clearEditText();
    QTest::keyClicks(Combo("Combo25"), "ab");  // not filtered
    EXPECT_EQ(Combo("Combo25")->currentText(), "ab");
}

TEST_F(WaveformRulesTest, RangeChecksWhenABoxLosesTheFocus) {
    // The window is shown and made active so that the focus moves in Leave actually happen.
    ShowActive();
    struct Case {
        const char* option;
        const char* box;
        const char* text;
        const char* after;
    };
    // Out-of-range texts are clamped to the nearest end of the box's range: "007" becomes 10 and
    // an empty Text5 becomes 10. Option5's Text6 allows 5 to 2500, so 400 stays. Combo25's "012"
    // becomes 12.
    const Case cases[] = {
        {"Option4", "Text4", "007", "10"},  {"Option4", "Text4", "9999", "5000"},
        {"Option4", "Text6", "400", "360"}, {"Option5", "Text6", "400", "400"},
        {"Option5", "Text6", "2", "5"},     {"Option6", "Text6", "400", "360"},
        {"Option7", "Text5", "2", "3"},     {"Option7", "Text5", "99", "50"},
        {"Option4", "Combo25", "abc", "1"}, {"Option4", "Combo25", "012", "12"},
        {"Option4", "Text5", "", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.box + " " + c.text);
        Option(c.option)->setChecked(true);
        EXPECT_EQ(Leave(c.box, c.text), c.after);
    }
    Focus("Text4");  // the dialog then goes with the focus inside a checked box
}

// For Option8, three corners cap the radius in Text4 at 4000 instead of 5000; four corners allow
// 5000, and going back to three corners clamps the radius again.
TEST_F(WaveformRulesTest, CircumscribedTriangleKeepsItsCornersInRange) {
    ShowActive();
    Option("Option8")->setChecked(true);
    Text("Text5")->setText("3");
    EXPECT_EQ(Leave("Text4", "4500"), "4000");
    Text("Text5")->setText("4");
    EXPECT_EQ(Leave("Text4", "5000"), "5000");
    // Lowering the corners to 3 checks the radius again.
    EXPECT_EQ(Leave("Text5", "3"), "3");
    EXPECT_EQ(Text("Text4")->text(), "4000");
}

// Enter moves the focus along a chain that depends on the shape. Option7 and Option8 go from Text6
// straight to Command1, and combos that are off for a shape are skipped.
TEST_F(WaveformRulesTest, EnterTargetsFollowTheShape) {
    ShowActive();
    struct Case {
        const char* option;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"Option4", "Text4", "Text5"},
        {"Option4", "Text5", "Text6"},
        {"Option4", "Text6", "Combo21"},
        {"Option5", "Text6", "Combo25"},
        {"Option6", "Text6", "Combo21"},
        {"Option7", "Text6", "Command1"},
        {"Option8", "Text6", "Command1"},
        {"Option4", "Combo21", "Combo25"},
        {"Option6", "Combo21", "Command1"},
        {"Option4", "Combo25", "Command1"},
        // Combo25 is off for the ellipse: the focus stays.
        {"Option6", "Text6", "Combo21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.from);
        Option(c.option)->setChecked(true);
        Focus(c.from);
        QTest::keyClick(Get(c.from), Qt::Key_Return);
        EXPECT_EQ(FocusName(), c.to);
    }
    // A target that cannot take the focus leaves it where it is.
    Option("Option4")->setChecked(true);
    // Disabling Combo25 makes the Combo21 to Combo25 step unable to take the focus.
    Combo("Combo25")->setEnabled(false);
    Focus("Combo21");
    QTest::keyClick(Combo("Combo21"), Qt::Key_Return);
    EXPECT_EQ(FocusName(), "Combo21");
}

// Typing P L U M E X on Check12 turns hiddenMode on; Q turns it off and empties its key buffer.
TEST_F(WaveformRulesTest, AccessCodeOnCheck12SwitchesTheHiddenMode) {
    QCheckBox* check12 = Check("Check12");
    for (Qt::Key key : {Qt::Key_P, Qt::Key_L, Qt::Key_U, Qt::Key_M, Qt::Key_E, Qt::Key_X}) {
        QTest::keyClick(check12, key);
    }
    EXPECT_TRUE(hiddenMode.on);
    QTest::keyClick(check12, Qt::Key_Q);
    EXPECT_FALSE(hiddenMode.on);
    EXPECT_EQ(hiddenMode.keyBuffer, "");
    // A Shift press before the code spoils it until the next Q.
    QTest::keyPress(check12, Qt::Key_Shift);
    for (Qt::Key key : {Qt::Key_P, Qt::Key_L, Qt::Key_U, Qt::Key_M, Qt::Key_E, Qt::Key_X}) {
        QTest::keyClick(check12, key);
    }
    EXPECT_FALSE(hiddenMode.on);
    EXPECT_TRUE(check12->isChecked());  // the keys do not change the box
}

}  // namespace
}  // namespace kelo::ui
