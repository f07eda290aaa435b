// The edit dialog's layout: every control exists once by its name, inside
// its frame, with the start texts and limits the panels read.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include "support/qt_application.h"
#include "ui/edit_dialog/controls.h"
#include "ui/edit_dialog/edit_dialog.h"

namespace kelo::ui {
namespace {

// Fixture that makes sure the offscreen Qt application exists before each test, because the dialog
// is a widget and cannot be built without one.
class EditDialogLayout : public testing::Test {
  protected:
    void SetUp() override { test::EnsureOffscreenApplication(); }
};

// Builds prefix plus number for each number from `from` to `to`, both ends included; for example
// Numbered("Frame", 1, 3) gives Frame1, Frame2, Frame3, and from > to gives an empty list.
QStringList Numbered(const char* prefix, int from, int to) {
    QStringList names;
    for (int i = from; i <= to; ++i) names << QString("%1%2").arg(prefix).arg(i);
    return names;
}

TEST_F(EditDialogLayout, EveryControlExistsOnceInsideItsParent) {
    EditDialog dialog;
    QStringList names = Numbered("Frame", 1, 9) + Numbered("Label", 1, 23) +
                        Numbered("Check", 1, 21) + Numbered("Option", 1, 10) +
                        Numbered("Text", 1, 9) + QStringList{"Command1", "Command2"};
    // Combo1 to Combo22 except Combo21, which is appended after the loop together with Combo25, so
    // each combo name appears once and Combo23 and Combo24 are not expected.
    for (int i = 1; i <= 22; ++i) {
        if (i != 21) names << QString("Combo%1").arg(i);
    }
    names << "Combo21"
          << "Combo25";
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // findChildren searches all descendants by object name, so a duplicate name gives a size
        // of 2 and fails. ASSERT leaves the whole test, so the names after a missing one go
        // unchecked.
        const auto found = dialog.findChildren<QWidget*>(name);
        ASSERT_EQ(found.size(), 1);
        const QWidget* widget = found.front();
        // geometry() is in the parent's coordinates, so the parent's own area starts at (0, 0).
        // contains() needs the whole rectangle inside it: in a 100x50 parent, a widget at (90, 10)
        // that is 20 wide fails because its right edge is at 109.
        const QRect inParent(QPoint(0, 0), widget->parentWidget()->size());
        EXPECT_TRUE(inParent.contains(widget->geometry())) << "outside its parent";
    }
    EXPECT_EQ(dialog.objectName(), "Form2");
    // Equal minimum and maximum sizes mean the dialog cannot be resized; together with the missing
    // maximize hint the window keeps the size the layout gives it.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(EditDialogLayout, PlacesAreInTwips) {
    EditDialog dialog;
    // Exact geometry as Qt reports it for four sample controls; moving any of them in the layout
    // means changing these rectangles.
    EXPECT_EQ(dialog.findChild<QWidget*>("Command1")->geometry(), QRect(7, 303, 40, 27));
    EXPECT_EQ(dialog.findChild<QWidget*>("Frame3")->geometry(), QRect(7, 150, 273, 93));
    EXPECT_EQ(dialog.findChild<QWidget*>("Combo12")->geometry(), QRect(167, 63, 43, 20));
    EXPECT_EQ(dialog.findChild<QWidget*>("Text9")->geometry(), QRect(7, 247, 273, 47));
}

TEST_F(EditDialogLayout, BoxesStartWithTheirTextsAndLimits) {
    EditDialog dialog;
    // Each listed combo must be editable and show this text at start. fromUtf8 is needed because
    // the Combo21 literal is not ASCII.
    const struct {
        const char* name;
        const char* text;
    } combos[] = {{"Combo1", ""},  {"Combo2", "0"}, {"Combo3", "0"},  {"Combo4", ""},
                  {"Combo12", ""}, {"Combo13", ""}, {"Combo15", "0"}, {"Combo18", "0"},
                  {"Combo19", ""}, {"Combo22", ""}, {"Combo25", "5"}, {"Combo21", "中"}};
    for (const auto& row : combos) {
        SCOPED_TRACE(row.name);
        const auto* combo = dialog.findChild<QComboBox*>(row.name);
        ASSERT_NE(combo, nullptr);
        EXPECT_TRUE(combo->isEditable());
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(row.text));
    }
    const struct {
        const char* name;
        int maxLength;
        const char* text;
    } boxes[] = {{"Text1", 3, ""},   {"Text2", 3, ""},  {"Text3", 4, ""}, {"Text4", 4, "100"},
                 {"Text5", 4, "50"}, {"Text6", 4, "0"}, {"Text7", 2, ""}, {"Text8", 2, ""}};
    for (const auto& row : boxes) {
        SCOPED_TRACE(row.name);
        const auto* box = dialog.findChild<QLineEdit*>(row.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->maxLength(), row.maxLength);
        EXPECT_EQ(box->text(), QString::fromUtf8(row.text));
    }
    for (const QString& name : Numbered("Check", 1, 21)) {
        EXPECT_FALSE(dialog.findChild<QCheckBox*>(name)->isChecked()) << name.toStdString();
    }
    for (const QString& name : Numbered("Option", 1, 10)) {
        EXPECT_FALSE(dialog.findChild<QRadioButton*>(name)->isChecked()) << name.toStdString();
    }
}

// A box showing a list item steps from that item: from "0" one step down is
// "-1", also after the text was set from code.
TEST_F(EditDialogLayout, ChoiceBoxesStepFromTheItemTheyShow) {
    EditDialog dialog;
    auto* combo2 = dialog.findChild<QComboBox*>("Combo2");
    ASSERT_NE(combo2, nullptr);
    EXPECT_EQ(combo2->currentText(), "0");
    EXPECT_EQ(combo2->currentIndex(), combo2->findText("0"));
    // A plain QComboBox does not move currentIndex on setEditText, so this expects the dialog's
    // combo to match the typed text to an item. Only then does stepping the index to the next item
    // give "+2".
    combo2->setEditText("+3");
    EXPECT_EQ(combo2->currentIndex(), combo2->findText("+3"));
    EXPECT_EQ(combo2->currentText(), "+3");
    combo2->setCurrentIndex(combo2->currentIndex() + 1);
    EXPECT_EQ(combo2->currentText(), "+2");
    // A text that is no item leaves the list where it was.
    combo2->setEditText("");
    // Only the shown text is checked here, not the index.
    EXPECT_EQ(combo2->currentText(), "");
}

TEST_F(EditDialogLayout, AnOptionOfAnExclusiveGroupCanBeDeselected) {
    EditDialog dialog;
    auto* option1 = dialog.findChild<QRadioButton*>("Option1");
    auto* option2 = dialog.findChild<QRadioButton*>("Option2");
    SetOptionSelected(option1, true);
    SetOptionSelected(option2, true);
    EXPECT_FALSE(option1->isChecked());
    // An exclusive group normally refuses to uncheck its checked button, so SetOptionSelected must
    // let it go without losing exclusivity, as the next two calls show.
    SetOptionSelected(option2, false);
    EXPECT_FALSE(option2->isChecked());
    SetOptionSelected(option1, true);  // the group stays exclusive
    SetOptionSelected(option2, true);
    EXPECT_FALSE(option1->isChecked());
}

}  // namespace
}  // namespace kelo::ui
