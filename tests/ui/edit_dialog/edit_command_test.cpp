// The edit button in its three modes: what reaches the clipboard, the
// messages in order with the title "Kelo", the busy pointer, the underline
// and the edit button's state.
#include "dialog_fixture.h"
#include "ui/edit_dialog/dialog_commands.h"
#include "ui/edit_dialog/panel_values.h"

namespace kelo::ui {
namespace {

using Shown = test::FakeMessageBox::Shown;

// Each test opens the dialog in SetUp, so the controls exist before Check, Get or Button look them
// up.
class EditCommandTest : public DialogTest {
  protected:
    void SetUp() override { Open(); }

    void Run() { host->Commands()->RunEditCommand(); }
    void Clipboard(const std::string& text) { fakes.clipboard.text = text; }
    // Besides collecting the texts in order, checks on every shown message that it carries the
    // title Kelo and was shown with the busy pointer on.
    [[nodiscard]] std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const Shown& shown : fakes.messageBox.shown) {
            EXPECT_EQ(shown.title, "Kelo");
            EXPECT_TRUE(shown.busy) << "shown while the command runs";
            texts.push_back(shown.text);
        }
        return texts;
    }
    [[nodiscard]] bool Underlined() { return Button("Command1")->font().underline(); }
    // Whatever path a run takes, it must end with the busy pointer off and the edit button enabled
    // again.
    void ExpectCommandEnded() {
        EXPECT_FALSE(fakes.busyPointer.Busy());
        EXPECT_TRUE(Button("Command1")->isEnabled());
    }
};

// With Check7 on, CRLF lines become LF and the space before each line end goes: "…0 0 \r\n" comes
// back as "…0 0\n".
TEST_F(EditCommandTest, TextEditsWriteLfTextAndFlipTheUnderlineOncePerRun) {
    Check("Check7")->setChecked(true);
    Clipboard("Line 0 0 100 0 8 1 0 0 \r\nJunc 100 0\r\n");
    Button("Command1")->click();
    const std::string written = "Line 0 0 100 0 8 1 0 0\nJunc 100 0\n";
    EXPECT_EQ(fakes.clipboard.writes, std::vector<std::string>{written});
    EXPECT_EQ(fakes.clipboard.clears, 0);  // the write replaces the text in one step
    EXPECT_TRUE(Underlined());
    EXPECT_TRUE(Messages().empty());
    ExpectCommandEnded();

    // Running the command directly, without the click, writes the same text again and turns the
    // underline back off.
    Run();
    EXPECT_EQ(fakes.clipboard.writes.back(), written);
    EXPECT_FALSE(Underlined());
}

// A text with no line feed at all yields two messages in this order and leaves the clipboard
// neither written nor cleared.
TEST_F(EditCommandTest, TextWithoutLineFeedIsRefusedAndTheClipboardKept) {
    Check("Check7")->setChecked(true);
    Clipboard("Line 100 200 300 400 8 1 0 0");
    Run();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"     NO! &hA", "  Command1 Err"}));
    EXPECT_TRUE(fakes.clipboard.writes.empty());
    EXPECT_EQ(fakes.clipboard.clears, 0);
    EXPECT_FALSE(Underlined());
    ExpectCommandEnded();
}

// A Busy write status makes the write fail: one message, the clipboard text as it was, and the
// underline not flipped.
TEST_F(EditCommandTest, AWriteThatFailsLeavesTheUnderlineAndEndsTheCommand) {
    Check("Check7")->setChecked(true);
    Clipboard("Junc 1 2\r\n");
    fakes.clipboard.writeStatus = platform::ClipboardStatus::Busy;
    Run();
    EXPECT_EQ(Messages(), std::vector<std::string>{"  Command1 Err"});
    EXPECT_EQ(fakes.clipboard.text, "Junc 1 2\r\n");
    EXPECT_FALSE(Underlined());
    ExpectCommandEnded();

    // Once the clipboard is free the same command writes and flips it.
    fakes.clipboard.writeStatus = platform::ClipboardStatus::Done;
    Run();
    EXPECT_EQ(fakes.clipboard.writes, std::vector<std::string>{"Junc 1 2\n"});
    EXPECT_TRUE(Underlined());
}

TEST_F(EditCommandTest, NoTextOnTheClipboardDoesNothing) {
    Check("Check7")->setChecked(true);
    Run();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(fakes.clipboard.writes.empty());
    // An empty clipboard still begins the busy pointer exactly once.
    EXPECT_EQ(fakes.busyPointer.begins, 1);
    ExpectCommandEnded();
}

// The out-of-range 1e999 gives XyEditErr, yet both lines are written, each with its sixth number
// turned from 1 to 0 under these settings.
TEST_F(EditCommandTest, AFailingEditReportsAndTheNextStillRunsAndWrites) {
    Check("Check7")->setChecked(true);
    Get<QComboBox>("Combo2")->setEditText("+1");
    Check("Check20")->setChecked(true);
    Get<QComboBox>("Combo19")->setEditText("ワイヤ");
    Clipboard("Line 1e999 0 100 0 8 1 0 0\nLine 0 0 100 0 8 1 0 0\n");
    Run();
    EXPECT_EQ(Messages(), std::vector<std::string>{"XyEditErr"});
    EXPECT_EQ(fakes.clipboard.writes,
              std::vector<std::string>{"Line 1e999 0 100 0 8 0 0 0\nLine 0 0 100 0 8 0 0 0\n"});
    EXPECT_TRUE(Underlined());
}

// Of the end pairs, (100,0) of the first line and (300,50) of the second lie nearest, about 206
// apart, so the single written line joins them, and the underline stays off.
TEST_F(EditCommandTest, LineModeConnectsTheNearestEnds) {
    Check("Check13")->setChecked(true);
    Get<QRadioButton>("Option9")->setChecked(true);
    Check("Check18")->setChecked(true);
    Clipboard("Line 0 0 100 0 8 1 0 0\nLine 300 50 300 200 8 1 0 0\n");
    Run();
    EXPECT_EQ(fakes.clipboard.writes, std::vector<std::string>{"Line 100 0 300 50 8 1 0 0\n"});
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Underlined());
    ExpectCommandEnded();
}

TEST_F(EditCommandTest, LineModeRefusesThreeLines) {
    Check("Check13")->setChecked(true);
    Get<QRadioButton>("Option9")->setChecked(true);
    Check("Check18")->setChecked(true);
    Clipboard("Line 0 0 1 0 8 1 0 0\nLine 5 5 6 6 8 1 0 0\nLine 9 9 8 8 8 1 0 0\n");
    Run();
    EXPECT_EQ(Messages(), std::vector<std::string>{"選択したラインが多い！"});
    EXPECT_TRUE(fakes.clipboard.writes.empty());
}

TEST_F(EditCommandTest, WaveformModeWritesTheShapeOrReportsItsFailure) {
    Check("Check12")->setChecked(true);
    Get<QRadioButton>("Option7")->setChecked(true);
    Get<QLineEdit>("Text4")->setText("200");
    Get<QLineEdit>("Text5")->setText("4");
    Get<QLineEdit>("Text6")->setText("0");
    Clipboard("kept");
    Run();
    ASSERT_EQ(fakes.clipboard.writes.size(), 1U);
    // The one write holds four line feeds for these settings.
    EXPECT_EQ(std::count(fakes.clipboard.writes[0].begin(), fakes.clipboard.writes[0].end(), '\n'),
              4);
    EXPECT_TRUE(Messages().empty());

    Get<QLineEdit>("Text5")->setText("0");  // no corners: the polygon fails
    Run();
    EXPECT_EQ(Messages(), std::vector<std::string>{"  Command1 Err"});
    // The failed run adds no write, so the count stays at the first run's one.
    EXPECT_EQ(fakes.clipboard.writes.size(), 1U);
    ExpectCommandEnded();
}

}  // namespace
}  // namespace kelo::ui
