// Key filters, change validators, Text3's lose-focus rewrite and the Enter
// chains, driven by keys on the controls.

#include <QInputMethodEvent>
#include <QLineEdit>

#include "rules_fixture.h"

namespace kelo::ui {
namespace {

// Turns these five check boxes on first; the last test turns Check1 and Check7 off to find
// controls that then cannot take the focus.
class InputRulesTest : public RulesTest {
  protected:
    InputRulesTest() {
        for (const char* name : {"Check6", "Check7", "Check1", "Check19", "Check20"}) {
            Check(name)->setChecked(true);
        }
    }
    // Types the keys one by one and reads back a line edit's text, or else the combo box's current
    // text.
    QString Typed(const char* name, const char* keys) {
        QWidget* control = Get(name);
        QTest::keyClicks(control, QString::fromUtf8(keys));
        if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
        return qobject_cast<QComboBox*>(control)->currentText();
    }
};

TEST_F(InputRulesTest, NumberBoxesTakeDigitsWithinTheirRange) {
    struct Case {
        const char* box;
        const char* keys;
        const char* text;
    };
    // Worked cases: Text2's "36a1" ends empty rather than 361, Text3 takes 5000 but not 6000, and
    // from "a-1.5 " only the digits 1 and 5 stay in Text1.
    const Case cases[] = {
        {"Text1", "360", "360"},   {"Text1", "361", ""},   {"Text2", "36a1", ""},
        {"Text3", "600", "600"},   {"Text3", "6000", ""},  {"Text3", "5000", "5000"},
        {"Text1", "a-1.5 ", "15"}, {"Text7", "x12", "12"}, {"Text8", "+9", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.keys);
        Text(c.box)->clear();
        EXPECT_EQ(Typed(c.box, c.keys), c.text);
    }
    // BackSpace edits as usual; control characters are refused.
    Text("Text7")->setText("12");
    QTest::keyClick(Text("Text7"), Qt::Key_Backspace);
    EXPECT_EQ(Text("Text7")->text(), "1");
    // Ctrl+V counts as a control character, so nothing is pasted and the text stays 1.
    QTest::keyClick(Text("Text7"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text("Text7")->text(), "1");
}

TEST_F(InputRulesTest, InputMethodTextPassesTheSameFilters) {
    const auto commit = [](QWidget* control, const char* text) {
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8(text));
        QApplication::sendEvent(control, &event);
    };
    // A commit is taken or refused whole: "1a" leaves nothing, not the 1.
    commit(Text("Text7"), "１２");  // full-width digits are not digits here
    commit(Text("Text7"), "1a");
    EXPECT_EQ(Text("Text7")->text(), "");
    commit(Text("Text7"), "12");
    EXPECT_EQ(Text("Text7")->text(), "12");
    // The choice boxes refuse committed text even when it spells one of their items.
    commit(Combo("Combo4"), "横：中");
    commit(Combo("Combo19"), "バス");
    EXPECT_EQ(Combo("Combo4")->currentText(), "");
    EXPECT_EQ(Combo("Combo19")->currentText(), "");
}

TEST_F(InputRulesTest, ValidatorsClearTextsSetFromCode) {
    Text("Text1")->setText("400");
    EXPECT_EQ(Text("Text1")->text(), "");
    Text("Text3")->setText("abc");  // reads as 0: allowed until it loses the focus
    EXPECT_EQ(Text("Text3")->text(), "abc");
    struct Case {
        const char* box;
        const char* text;
        const char* after;
    };
    // Only whole items pass: Combo1 drops the part "点", Combo2 wants a sign, Combo4 the full-width
    // colon and Combo13 no trailing space, while Combo20 keeps any text.
    const Case cases[] = {
        {"Combo1", "点線", "点線"},     {"Combo1", "点", ""},
        {"Combo2", "+5", "+5"},         {"Combo2", "5", ""},
        {"Combo4", "横：中", "横：中"}, {"Combo4", "横:中", ""},
        {"Combo7", "縦：下", "縦：下"}, {"Combo10", "45", ""},
        {"Combo13", "有 ", ""},         {"Combo19", "バス", "バス"},
        {"Combo19", "ライン", ""},      {"Combo20", "何でも", "何でも"},
        {"Combo15", "7", "7"},  // the line end nudges take any text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        Combo(c.box)->setEditText(QString::fromUtf8(c.text));
        EXPECT_EQ(Combo(c.box)->currentText(), QString::fromUtf8(c.after));
    }
}

TEST_F(InputRulesTest, ChoiceBoxesTakeOnlyBackSpace) {
    Combo("Combo4")->setEditText("横：中");
    EXPECT_EQ(Typed("Combo4", "a1"), "横：中");
    // With the cursor at the end, one Backspace empties the whole text rather than deleting one
    // character.
    Combo("Combo4")->lineEdit()->end(false);
    QTest::keyClick(Combo("Combo4"), Qt::Key_Backspace);
    EXPECT_EQ(Combo("Combo4")->currentText(), "");
    // Delete leaves a text that is not an item too.
    Combo("Combo7")->setEditText("縦：下");
    Combo("Combo7")->lineEdit()->home(false);
    QTest::keyClick(Combo("Combo7"), Qt::Key_Delete);
    EXPECT_EQ(Combo("Combo7")->currentText(), "");

    for (const char* name : {"Combo19", "Combo20", "Combo22"}) {
        SCOPED_TRACE(name);
        Combo(name)->setCurrentIndex(1);
        const QString item = Combo(name)->currentText();
        EXPECT_EQ(Typed(name, "a1 "), item);
        // Return leaves the chosen item in place.
        QTest::keyClick(Combo(name), Qt::Key_Return);
        EXPECT_EQ(Combo(name)->currentText(), item);
        Combo(name)->lineEdit()->home(false);  // empties wherever the cursor is
        QTest::keyClick(Combo(name), Qt::Key_Backspace);
        EXPECT_EQ(Combo(name)->currentText(), "");
    }
}

TEST_F(InputRulesTest, KeysToTheFocusedTextFieldOfAChoiceBoxAreFiltered) {
    ShowActive();
    // The focus lands on the combo box's inner line edit, so the keys below go to that field
    // rather than to the combo box.
    Combo("Combo1")->lineEdit()->setFocus(Qt::MouseFocusReason);  // a click into the text
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, "a1");
    EXPECT_EQ(Combo("Combo1")->currentText(), "");
    QTest::keyClick(focus, Qt::Key_Return);
    // Return from that field follows Combo1's Enter chain to Combo13.
    EXPECT_EQ(FocusName(), "Combo13");
}

TEST_F(InputRulesTest, Text3IsRewrittenWhenItLosesTheFocus) {
    ShowActive();
    struct Case {
        const char* text;
        const char* after;
    };
    // Leading zeros go ("0050" becomes "50"), 9 is cleared while 10 stays, and an empty text stays
    // empty.
    for (const Case& c : {Case{"0050", "50"}, Case{"9", ""}, Case{"", ""}, Case{"10", "10"}}) {
        SCOPED_TRACE(c.text);
        Focus("Text3");
        Text("Text3")->setText(c.text);
        Focus("Text1");
        EXPECT_EQ(Text("Text3")->text(), c.after);
    }
}

TEST_F(InputRulesTest, EnterMovesAlongTheChains) {
    ShowActive();
    struct Case {
        const char* from;
        const char* to;
    };
    // Each pair is one Enter step; the chains cross kinds of control, such as Combo12 to a check
    // box and Text8 on to the edit button Command1.
    const Case cases[] = {
        {"Text1", "Text2"},   {"Text3", "Combo1"},   {"Combo14", "Text1"},
        {"Combo4", "Combo7"}, {"Combo12", "Check5"}, {"Check5", "Combo2"},
        {"Combo3", "Combo4"}, {"Text7", "Text8"},    {"Text8", "Command1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Focus(c.from);
        QTest::keyClick(Get(c.from), Qt::Key_Return);
        EXPECT_EQ(FocusName(), c.to);
    }
}

TEST_F(InputRulesTest, EnterTowardsAControlThatCannotTakeTheFocusStays) {
    ShowActive();
    // With Check1 off, Combo4, next after Combo3 in the chain, cannot take the focus, so the focus
    // stays on Combo3.
    Check("Check1")->setChecked(false);  // the display panel off
    Focus("Combo3");
    QTest::keyClick(Combo("Combo3"), Qt::Key_Return);
    EXPECT_EQ(FocusName(), "Combo3");

    // Likewise Check7 off stops the step from Check5 to Combo2, and a disabled edit button stops
    // the step from Text8.
    Check("Check7")->setChecked(false);
    Check("Check1")->setChecked(true);
    Focus("Check5");
    QTest::keyClick(Check("Check5"), Qt::Key_Return);
    EXPECT_EQ(FocusName(), "Check5");

    EditButton()->setEnabled(false);
    Focus("Text8");
    QTest::keyClick(Text("Text8"), Qt::Key_Return);
    EXPECT_EQ(FocusName(), "Text8");
}

}  // namespace
}  // namespace kelo::ui
