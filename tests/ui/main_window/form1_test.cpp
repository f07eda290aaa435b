// The main window driven through its controls, on the offscreen platform with
// recording fakes of the platform services and of the edit dialog.
#include "ui/main_window/form1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <new>
#include <stdexcept>

#include "fake_services.h"
#include "record/failure.h"
#include "support/qt_application.h"

namespace kelo::ui {
namespace {

// The two refusal texts that the message box's recording is compared with: one for a result out of
// range, one for data that cannot be read.
const std::string kRangeMessage = "表示位置枠外？\r\nデータ範囲外？";
const std::string kUnexpected = "予期せぬデータ";

// The edit dialog as the main window sees it: created hidden by the first
// read of Check21, shown, closed.
class FakeEditDialog final : public EditDialogLink {
  public:
    // Every read creates the dialog first, so a creation count above zero shows that the window
    // read Check21; the value returned is whatever the test put in check21.
    bool ReadRangeReleaseCheck() override {
        Create();
        ++check21Reads;
        return check21;
    }
    void Show() override {
        Create();
        ++shows;
    }
    // closes counts only the closing of an existing dialog, so closing the window before any read
    // leaves it at zero.
    void CloseIfOpen() override {
        if (exists) ++closes;
        exists = false;
    }

    bool check21 = false;
    bool exists = false;
    int creations = 0;
    int check21Reads = 0;
    int shows = 0;
    int closes = 0;

  private:
    // creations counts only the step from absent to present, so reads after the first add nothing.
    void Create() {
        if (!exists) ++creations;
        exists = true;
    }
};

// Each test starts with fresh fakes and a fresh dialog; the window is built only when the test
// calls Start, so the clipboard can be filled for start-up first.
class Form1Test : public ::testing::Test {
  protected:
    // Qt widgets need an application object before any window is built.
    void SetUp() override { test::EnsureOffscreenApplication(); }

    // Starts the window; what the clipboard holds before start-up may be set
    // first.
    void Start() {
        // The window is given references into the fakes and the dialog, which must outlive it.
        form = std::make_unique<Form1>(fakes->Get());
        form->AttachEditDialog(dialog);
    }

    template <typename Control>
    Control* Get(const char* name) {
        // Looks the control up by objectName; a missing one is recorded as a failure naming it,
        // and nullptr is returned to the caller.
        auto* control = form->findChild<Control*>(QString::fromUtf8(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QComboBox* Factor() { return Get<QComboBox>("Combo1"); }
    std::string FactorText() { return Factor()->currentText().toStdString(); }
    // A typed change of the factor box's text.
    void TypeFactor(const char* text) { Factor()->lineEdit()->setText(QString::fromUtf8(text)); }
    void Convert() { Get<QPushButton>("Command1")->click(); }
    void PressOnHelpButton(const char* keys) {
        for (const char* k = keys; *k != '\0'; ++k) {
            // Each character is sent as a key code; for an uppercase ASCII letter the Qt::Key
            // value equals the character, so 'Q' (0x51) is Qt::Key_Q.
            QTest::keyPress(Get<QPushButton>("Command2"), static_cast<Qt::Key>(*k));
        }
    }
    void LeaveBox(QLineEdit* box) {
        // The focus-out event is sent straight to the box, so its leave handling runs without
        // moving real focus.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &focusOut);
    }

    // New fakes and a new dialog for the next case of a table.
    void Fresh() {
        // The window is destroyed first because it holds references into the old fakes and the old
        // dialog.
        form.reset();
        fakes = std::make_unique<test::FakeServices>();
        // Assigning a default dialog resets check21, exists and every count.
        dialog = {};
    }

    // Held by pointer so Fresh can replace them: FakeServices cannot be copied or assigned.
    std::unique_ptr<test::FakeServices> fakes = std::make_unique<test::FakeServices>();
    FakeEditDialog dialog;
    // Declared last, so it is destroyed before the dialog and fakes that it refers to.
    std::unique_ptr<Form1> form;
};

TEST_F(Form1Test, StartsWithTheDesignedControlsInTheirPlaces) {
    Start();
    EXPECT_EQ(form->objectName(), "Form1");
    EXPECT_EQ(form->windowTitle(), "Kelo");
    EXPECT_EQ(form->size(), QSize(208, 169));
    // Equal minimum and maximum sizes fix the window at its designed size.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->font().families().startsWith(QString::fromUtf8("ＭＳ ゴシック")));

    struct Place {
        const char* name;
        QRect pixels;  // twips / 15, halves up
        const char* caption;
        const char* tooltip;
    };
    const Place places[] = {
        {"Frame1", {7, 7, 93, 73}, "部品文字", "val,ref,name,PinNo,PinName,LineName,WireName"},
        {"Frame2", {7, 87, 93, 73}, "テキスト", "［文字］で入力されたテキスト文字"},
        {"Frame3", {107, 7, 93, 73}, "ピン長さ", ""},
        {"Option3", {7, 20, 80, 13}, "指定倍率", ""},
        {"Option6", {7, 33, 80, 13}, "長さ指定", ""},
        {"Text2", {27, 47, 40, 18}, "", ""},
        {"Command2", {107, 110, 37, 20}, "HLP", ""},
        {"Combo1", {147, 110, 54, 20}, "", "倍率"},
        {"Command3", {107, 137, 37, 20}, "危険", "危険な編集"},
        {"Command1", {147, 137, 53, 20}, "変換", "クリップボードデータを"},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        auto* w = Get<QWidget>(p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), p.pixels);
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(p.tooltip));
        QString caption;
        // A frame's caption is its title and a button's is its text; any other control keeps an
        // empty caption, as its row expects.
        if (auto* frame = qobject_cast<QGroupBox*>(w)) caption = frame->title();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) caption = button->text();
        EXPECT_EQ(caption, QString::fromUtf8(p.caption));
    }

    // A fixed text, whatever the program's version.
    EXPECT_EQ(Get<QLabel>("Label1")->text(), QStringLiteral("Ver100"));
    EXPECT_EQ(Get<QLabel>("Label1")->pos(), QPoint(133, 87));
    for (const char* name : {"Option1", "Option3", "Option5"}) {
        EXPECT_TRUE(Get<QRadioButton>(name)->isChecked()) << name;
    }
    struct Box {
        const char* name;
        const char* text;
    };
    // All three size boxes start disabled because their frames' factor options are the ones
    // checked.
    for (const Box& box : {Box{"Text1", "65"}, Box{"Text2", "65"}, Box{"Text3", "200"}}) {
        auto* edit = Get<QLineEdit>(box.name);
        EXPECT_EQ(edit->text(), box.text) << box.name;
        EXPECT_FALSE(edit->isEnabled()) << box.name;
        EXPECT_EQ(edit->maxLength(), 3);
        EXPECT_EQ(edit->alignment(), Qt::AlignCenter);
    }
    EXPECT_EQ(FactorText(), "1.0");
    QStringList items;
    for (int i = 0; i < Factor()->count(); ++i) items << Factor()->itemText(i);
    EXPECT_EQ(items, QStringList({"0.5", "1.0", "2.0", "1.4", "0.7"}));
    // Nothing at start-up reads Check21: the edit dialog does not exist yet.
    EXPECT_EQ(dialog.creations, 0);
    // With no text on the clipboard at start-up, nothing is cleared.
    EXPECT_EQ(fakes->clipboard.clears, 0);
}

TEST_F(Form1Test, StartUpClearsAClipboardHoldingText) {
    fakes->clipboard.text = "Line 1 2 3 4 8 1 0 0\r\n";
    Start();
    // Start-up cleared the text, so the next Convert finds nothing to convert: no write and no
    // message.
    EXPECT_FALSE(fakes->clipboard.HoldsText());
    Convert();
    EXPECT_TRUE(fakes->clipboard.writes.empty());
    EXPECT_TRUE(fakes->messageBox.shown.empty());
}

TEST_F(Form1Test, OptionsEnableAndDisableTheirFramesBox) {
    Start();
    struct Rule {
        const char* sizeOption;
        const char* factorOption;
        const char* box;
    };
    // Each frame pairs a size option with a factor option and one box; clicking one option
    // unchecks the other, and only the size option enables the box.
    for (const Rule& r : {Rule{"Option2", "Option1", "Text1"}, Rule{"Option4", "Option3", "Text2"},
                          Rule{"Option6", "Option5", "Text3"}}) {
        SCOPED_TRACE(r.box);
        Get<QRadioButton>(r.sizeOption)->click();
        EXPECT_FALSE(Get<QRadioButton>(r.factorOption)->isChecked());
        EXPECT_TRUE(Get<QLineEdit>(r.box)->isEnabled());
        Get<QRadioButton>(r.factorOption)->click();
        EXPECT_FALSE(Get<QRadioButton>(r.sizeOption)->isChecked());
        EXPECT_FALSE(Get<QLineEdit>(r.box)->isEnabled());
    }
}

TEST_F(Form1Test, ConvertsTheClipboardAndActivatesTheEditor) {
    Start();
    fakes->clipboard.text = "Line 100 200 300 400 8 1 0 0\r\nJunc 10 20\r\n";
    // The list runs 0.5, 1.0, 2.0, 1.4, 0.7, so index 2 doubles every number: 100 becomes 200, 400
    // becomes 800.
    Factor()->setCurrentIndex(2);  // "2.0"
    Convert();
    EXPECT_EQ(fakes->clipboard.writes,
              std::vector<std::string>{"Line 200 400 600 800 8 1 0 0\r\nJunc 20 40\r\n"});
    EXPECT_EQ(fakes->clipboard.clears, 0);  // the write replaces the text in one step
    // The expected title includes its trailing space.
    EXPECT_EQ(fakes->activator.titles, std::vector<std::string>{"Vindor "});
    EXPECT_TRUE(fakes->messageBox.shown.empty());
    // One begin and a matching end: the pointer is no longer busy once the conversion is done.
    EXPECT_EQ(fakes->busyPointer.begins, 1);
    EXPECT_FALSE(fakes->busyPointer.Busy());
}

TEST_F(Form1Test, EditorIsActivatedOnlyAfterTheNewTextWasHandedOver) {
    Start();
    fakes->clipboard.text = "Junc 10 20\r\n";
    Factor()->setCurrentIndex(2);  // "2.0"
    // Each flag starts at the opposite of its expected value, so if the callback never ran, all
    // three checks fail.
    bool writtenBeforeWait = false;
    bool activatedBeforeWait = true;
    bool busyDuringWait = false;
    // Runs inside AwaitTaken, sampling the fakes at the moment of hand-over: the doubled text is
    // already written, the editor is not yet activated and the busy pointer still shows.
    fakes->handOver.onAwait = [&] {
        writtenBeforeWait = fakes->clipboard.text == std::optional<std::string>("Junc 20 40\r\n");
        activatedBeforeWait = !fakes->activator.titles.empty();
        busyDuringWait = fakes->busyPointer.Busy();
    };
    Convert();
    EXPECT_EQ(fakes->handOver.waits, 1);
    EXPECT_TRUE(writtenBeforeWait);
    EXPECT_FALSE(activatedBeforeWait);
    EXPECT_TRUE(busyDuringWait);
    EXPECT_EQ(fakes->activator.titles, std::vector<std::string>{"Vindor "});

    // A refused conversion writes nothing and hands nothing over.
    fakes->clipboard.text = "not a record";
    Convert();
    // Still one wait from the first conversion.
    EXPECT_EQ(fakes->handOver.waits, 1);
}

TEST_F(Form1Test, RefusalsLeaveTheClipboardAndShowTheirMessage) {
    struct Case {
        const char* text;
        const char* factor;
        // Binds to the namespace-scope constants, which live as long as the program.
        const std::string& message;
        bool busyDuringMessage;
    };
    // The range refusal comes after the busy pointer has ended and the unreadable-data refusals
    // while it shows; a readable record followed by an unreadable one is refused whole, with
    // nothing written.
    const Case cases[] = {
        {"Line 100 200 300 400 8 1 0 0", "1.0", kUnexpected, true},  // no line end
        {"Line 16384 0 0 0 8 1 0 0\r\n", "2.0", kRangeMessage, false},
        {"Line 1 2 3 4 5\r\n", "1.0", kUnexpected, true},  // fields 6 to 8 missing
        {"Part 1 2 3 4 5 6\r\nnot a record", "1.0", kUnexpected, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Fresh comes before Start so each row gets a new window over untouched counters.
        Fresh();
        Start();
        fakes->clipboard.text = c.text;
        Factor()->setCurrentText(c.factor);
        Convert();
        // The clipboard keeps the exact text it held before the conversion.
        EXPECT_EQ(fakes->clipboard.text, c.text);
        EXPECT_TRUE(fakes->clipboard.writes.empty());
        EXPECT_EQ(fakes->clipboard.clears, 0);
        EXPECT_TRUE(fakes->activator.titles.empty());
        ASSERT_EQ(fakes->messageBox.shown.size(), 1U);
        EXPECT_EQ(fakes->messageBox.shown[0].text, c.message);
        EXPECT_EQ(fakes->messageBox.shown[0].title, "Kelo Err");
        EXPECT_EQ(fakes->messageBox.shown[0].busy, c.busyDuringMessage);
        EXPECT_FALSE(fakes->busyPointer.Busy());
    }
}

// Only the core's own failures are the data's fault; anything else says what
// happened, and the clipboard keeps its text either way.
TEST_F(Form1Test, FailuresOutsideTheDataAreNotReportedAsUnexpectedData) {
    // A StepFailure gets the unexpected-data text; an out-of-memory failure and any other
    // exception each get their own message instead.
    const struct {
        std::exception_ptr failure;
        const char* message;
    } cases[] = {
        {std::make_exception_ptr(StepFailure("missing field")), "予期せぬデータ"},
        {std::make_exception_ptr(std::bad_alloc()),
         "メモリが足りないため変換を中止しました。\r\nクリップボードはそのままです。"},
        {std::make_exception_ptr(std::logic_error("bug")),
         "予期しないエラーのため変換を中止しました。\r\nクリップボードはそのままです。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Fresh();
        Start();
        fakes->clipboard.text = "Junc 10 20\r\n";
        // Text() rethrows this failure, so the conversion fails while it reads the clipboard.
        fakes->clipboard.textFailure = c.failure;
        Convert();
        // The text is untouched because the read threw before anything could be written.
        EXPECT_EQ(fakes->clipboard.text, "Junc 10 20\r\n");
        EXPECT_TRUE(fakes->clipboard.writes.empty());
        ASSERT_EQ(fakes->messageBox.shown.size(), 1U);
        EXPECT_EQ(fakes->messageBox.shown[0].text, c.message);
        EXPECT_EQ(fakes->messageBox.shown[0].title, "Kelo Err");
        EXPECT_FALSE(fakes->busyPointer.Busy());
    }
}

TEST_F(Form1Test, EmptyClipboardDoesNothingButSettlesTheFactor) {
    Start();
    dialog.check21 = true;  // keeps a typed text; "1.0" then settles as "1"
    // None of these typed texts is a usable factor (empty, zero, negative zero, letters), yet each
    // click settles the box at "1" even though the clipboard is empty.
    for (const char* typed : {"", "0", "-0.0", "abc"}) {
        SCOPED_TRACE(typed);
        TypeFactor(typed);
        Convert();
        EXPECT_EQ(FactorText(), "1");
    }

    EXPECT_TRUE(fakes->messageBox.shown.empty());
    EXPECT_TRUE(fakes->clipboard.writes.empty());
    EXPECT_FALSE(fakes->busyPointer.Busy());
}

TEST_F(Form1Test, FirstConvertClickWithAListFactorCreatesTheDialogHidden) {
    Start();
    Convert();  // "1.0" settles through "1", which is no list text
    // Settling the factor read Check21 once, which created the dialog without showing it.
    EXPECT_EQ(dialog.creations, 1);
    EXPECT_EQ(dialog.shows, 0);
    EXPECT_EQ(FactorText(), "1.0");
}

TEST_F(Form1Test, FactorBoxWithCheck21UncheckedTakesOnlyListTexts) {
    Start();
    Factor()->setCurrentIndex(2);  // picked from the list
    EXPECT_EQ(FactorText(), "2.0");
    EXPECT_EQ(dialog.creations, 0);  // list texts read no Check21
    // "1.5" is no list text, so with Check21 unchecked the box returns to "2.0"; that check is the
    // first read of Check21.
    TypeFactor("1.5");
    EXPECT_EQ(FactorText(), "2.0");
    EXPECT_EQ(dialog.creations, 1);  // the first read created it, hidden
    EXPECT_EQ(dialog.shows, 0);
}

TEST_F(Form1Test, FactorBoxWithCheck21CheckedKeepsATypedNumber) {
    Start();
    dialog.check21 = true;
    // With Check21 checked the typed text stays as it is; Convert then settles it as "1.5", and
    // 100 × 1.5 = 150, 200 × 1.5 = 300.
    TypeFactor("1.50");
    EXPECT_EQ(FactorText(), "1.50");
    fakes->clipboard.text = "Junc 100 200\r\n";
    Convert();
    EXPECT_EQ(FactorText(), "1.5");
    EXPECT_EQ(fakes->clipboard.writes, std::vector<std::string>{"Junc 150 300\r\n"});
    // The dialog clears Check21 and puts the box back to a list text.
    dialog.check21 = false;
    // A list text set with Check21 unchecked takes hold, and after it a typed "3" is refused
    // again.
    form->SetFactorText("1.0");
    EXPECT_EQ(FactorText(), "1.0");
    TypeFactor("3");
    EXPECT_EQ(FactorText(), "1.0");
}

TEST_F(Form1Test, SettingAnUnchangedFactorTextRunsNoCheck) {
    Start();
    dialog.check21 = true;
    TypeFactor("3");
    // Counts the reads after typing, so only reads made by setting the same text would show.
    const int reads = dialog.check21Reads;
    form->SetFactorText("3");
    EXPECT_EQ(dialog.check21Reads, reads);
}

TEST_F(Form1Test, Check21DecidesWhether07And14StandForRoots) {
    struct Case {
        int listIndex;
        bool check21;
        const char* written;
    };
    // Index 4 is 0.7 and index 3 is 1.4. For 1.4, 1000 becomes 1414 with √2 but 1400 without,
    // while 5 gives 7 both ways: 5 × 1.4142 + 0.5 = 7.57 and about 7.5 with 1.4 are both cut down
    // to 7.
    const Case cases[] = {
        {4, false, "Junc 707 4\r\n"},  // 0.7: 1/√2; 5 × 0.7071 + 0.5 = 4.04
        {4, true, "Junc 700 3\r\n"},   // 0.7 single precision: 3.4999999 + 0.5
        {3, false, "Junc 1414 7\r\n"},
        {3, true, "Junc 1400 7\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.listIndex << " " << c.check21);
        Fresh();
        Start();
        dialog.check21 = c.check21;
        Factor()->setCurrentIndex(c.listIndex);
        fakes->clipboard.text = "Junc 1000 5\r\n";
        Convert();
        EXPECT_EQ(fakes->clipboard.writes, std::vector<std::string>{c.written});
    }
}

// 16384 × 2 = 32768 passes once Check21 was checked at a conversion, and it still passes after
// Check21 is cleared; only "Q" on the help button brings the range refusal back.
TEST_F(Form1Test, RangeReleaseFromCheck21OutlivesTheCheckUntilQOnTheHelpButton) {
    Start();
    Factor()->setCurrentIndex(2);
    const std::string outside = "Junc 16384 0\r\n";
    dialog.check21 = true;
    fakes->clipboard.text = outside;
    Convert();
    EXPECT_EQ(fakes->clipboard.text, "Junc 32768 0\r\n");

    dialog.check21 = false;
    fakes->clipboard.text = outside;
    Convert();
    EXPECT_EQ(fakes->clipboard.text, "Junc 32768 0\r\n");
    EXPECT_TRUE(fakes->messageBox.shown.empty());

    PressOnHelpButton("Q");
    fakes->clipboard.text = outside;
    Convert();
    EXPECT_EQ(fakes->clipboard.text, outside);
    ASSERT_EQ(fakes->messageBox.shown.size(), 1U);
    EXPECT_EQ(fakes->messageBox.shown[0].text, kRangeMessage);
}

TEST_F(Form1Test, AccessCodeOnTheHelpButtonReleasesTheRangeCheck) {
    struct Case {
        const char* keys;
        bool released;
    };
    const Case cases[] = {
        {"PLUMEX", true},
        {"APLUMEX", false},   // the code counts only as the first keys
        {"APQPLUMEX", true},  // "Q" starts the buffer again
        {"PLUMEXQ", false},   // "Q" ends the mode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Fresh();
        Start();
        Factor()->setCurrentIndex(2);
        PressOnHelpButton(c.keys);
        fakes->clipboard.text = "Junc 16384 0\r\n";
        Convert();
        // A released check writes the doubled record and shows nothing; otherwise the range
        // refusal is the one message and nothing is written.
        EXPECT_EQ(fakes->clipboard.writes.size(), c.released ? 1U : 0U);
        EXPECT_EQ(fakes->messageBox.shown.size(), c.released ? 0U : 1U);
    }
}

TEST_F(Form1Test, ShiftOnTheHelpButtonCountsAsAKey) {
    Start();
    Factor()->setCurrentIndex(2);
    // The Shift press goes into the key buffer, so the code no longer comes first and the range
    // check stays on.
    QTest::keyPress(Get<QPushButton>("Command2"), Qt::Key_Shift);
    PressOnHelpButton("PLUMEX");
    fakes->clipboard.text = "Junc 16384 0\r\n";
    Convert();
    EXPECT_EQ(fakes->messageBox.shown.size(), 1U);
}

TEST_F(Form1Test, KeyFiltersDropRefusedCharacters) {
    Start();
    Get<QRadioButton>("Option4")->click();
    auto* text2 = Get<QLineEdit>("Text2");
    text2->clear();
    // Text2 is a number box: the letter, '-' and '.' are dropped and the digits kept, while
    // BackSpace is passed through and deletes.
    QTest::keyClicks(text2, "1a-.2");
    EXPECT_EQ(text2->text(), "12");
    QTest::keyClick(text2, Qt::Key_Backspace);
    EXPECT_EQ(text2->text(), "1");

    dialog.check21 = true;
    // With Check21 checked the factor box drops the letters but lets '.' and '-' through.
    TypeFactor("");
    QTest::keyClicks(Factor(), "1a.x-5");
    EXPECT_EQ(FactorText(), "1.-5");

    // Keys reach the filter also when the user clicked into the box's text.
    form->show();
    // Focus needs a shown and active window, so the test waits for activation before placing it.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    TypeFactor("");
    // Focus goes to the line edit inside the combo box, as a mouse click would place it, and keys
    // are then sent to that focused widget.
    Factor()->lineEdit()->setFocus(Qt::MouseFocusReason);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), "x7y");
    EXPECT_EQ(FactorText(), "7");

    // Text from an input method passes the same filters, whole or not at all.
    const auto commit = [](QWidget* control, const char* text) {
        // An input method commit carries only the committed string, which the filter takes whole
        // or not at all.
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8(text));
        QCoreApplication::sendEvent(control, &event);
    };
    text2->clear();
    // The full-width digits are refused, "4a" is refused whole because of the 'a', and "34" is
    // accepted into the cleared box.
    commit(text2, "１２");  // full-width digits
    commit(text2, "4a");
    commit(text2, "34");
    EXPECT_EQ(text2->text(), "34");
    TypeFactor("");
    commit(Factor(), "2.5");
    commit(Factor(), "ｘ");
    EXPECT_EQ(FactorText(), "2.5");
}

TEST_F(Form1Test, LeavingASizeBoxClampsIt) {
    struct Case {
        const char* box;
        const char* typed;
        const char* left;
    };
    // Text1 and Text2 are clamped to 20 to 300 and Text3 to 10 to 600; an empty box takes the
    // minimum, and an in-range "020" stays as typed.
    const Case cases[] = {
        {"Text1", "", "20"},     {"Text2", "", "20"},     {"Text3", "", "10"},
        {"Text1", "999", "300"}, {"Text2", "301", "300"}, {"Text3", "999", "600"},
        {"Text1", "19", "20"},   {"Text3", "9", "10"},    {"Text2", "020", "020"},
        {"Text3", "600", "600"},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " '" << c.typed << "'");
        auto* box = Get<QLineEdit>(c.box);
        box->setText(QString::fromUtf8(c.typed));
        LeaveBox(box);
        EXPECT_EQ(box->text(), c.left);
    }
}

TEST_F(Form1Test, HelpButtonAndMouseMovesUseTheirServices) {
    Start();
    Get<QPushButton>("Command2")->click();
    EXPECT_EQ(fakes->help.owners, std::vector<QWidget*>{form.get()});

    const auto moveOver = [](QWidget* widget) {
        // A point two pixels inside the widget, moved over with no button held.
        const QPointF inside(2, 2);
        QMouseEvent move(QEvent::MouseMove, inside, widget->mapToGlobal(inside), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    };
    // Backgrounds, frames and the label release the capture; controls do not.
    for (const char* name : {"Form1", "Frame1", "Frame2", "Frame3", "Label1"}) {
        // The window itself is not one of its own children, so it is used directly instead of
        // being looked up by name.
        moveOver(name == std::string("Form1") ? form.get() : Get<QWidget>(name));
    }
    EXPECT_EQ(fakes->mouseCapture.releases, 5);
    for (const char* name : {"Command1", "Combo1", "Option3"}) moveOver(Get<QWidget>(name));
    // Moves over the three controls add nothing to the five releases.
    EXPECT_EQ(fakes->mouseCapture.releases, 5);
}

TEST_F(Form1Test, DangerButtonShowsTheDialogAndClosingClosesItFirst) {
    Start();
    // With no dialog ever created, closing the window closes nothing.
    form->close();
    EXPECT_EQ(dialog.closes, 0);  // none existed

    // Start replaces the window, and the old one is destroyed.
    Start();
    Get<QPushButton>("Command3")->click();
    EXPECT_EQ(dialog.shows, 1);
    form->close();
    EXPECT_EQ(dialog.closes, 1);
    EXPECT_FALSE(dialog.exists);
}

}  // namespace
}  // namespace kelo::ui
