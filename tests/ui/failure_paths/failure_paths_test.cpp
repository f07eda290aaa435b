// Every message of both windows, from a click on the button that runs the
// command: the message text and title, and the clipboard's text afterwards
// exactly as it was before the click. Boxes are set as they stand when the
// click comes, without their lost-focus checks. "DaeData Err" has no row: no
// text of the four characters that the ellipse's boxes hold makes it fail
// (the generator's own tests reach it with longer numbers).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fake_services.h"
#include "support/qt_application.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/edit_dialog_host.h"
#include "ui/main_window/form1.h"

namespace kelo::ui {
namespace {

// Both windows as the program holds them, on recording fakes.
class Windows {
  public:
    Windows() {
        form = std::make_unique<Form1>(fakes.Get());
        host = std::make_unique<EditDialogHost>(fakes.Get(), *form, folder.filePath("kelo.ini"));
        form->AttachEditDialog(*host);
    }
    ~Windows() {
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form.reset();
    }
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    template <typename Control>
    Control* Main(const char* name) {
        auto* control = form->findChild<Control*>(QString::fromUtf8(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // A control of the edit dialog, which is opened ("危険") on first use.
    template <typename Control>
    Control* Dialog(const char* name) {
        if (host->Dialog() == nullptr) Main<QPushButton>("Command3")->click();
        auto* control = host->Dialog()->findChild<Control*>(QString::fromUtf8(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Check(const char* name) { Dialog<QCheckBox>(name)->setChecked(true); }
    void Select(const char* name) { Dialog<QRadioButton>(name)->setChecked(true); }
    void SetText(const char* name, const char* text) {
        Dialog<QLineEdit>(name)->setText(QString::fromUtf8(text));
    }
    void SetCombo(const char* name, const char* text) {
        Dialog<QComboBox>(name)->setEditText(QString::fromUtf8(text));
    }

    QTemporaryDir folder;
    test::FakeServices fakes;
    std::unique_ptr<Form1> form;
    std::unique_ptr<EditDialogHost> host;
};

enum class Button { Convert, Edit };

struct FailurePath {
    const char* name;
    std::function<void(Windows&)> choose;  // the user's choices before the click
    std::string clipboard;
    Button button;
    std::vector<std::string> messages;
    // What the command still writes where it goes on after the message (a
    // failing text edit); nothing where it must not touch the clipboard.
    std::optional<std::string> written;
};

const char* const kMainTitle = "Kelo Err";
const char* const kDialogTitle = "Kelo";

std::vector<FailurePath> FailurePaths() {
    const auto none = [](Windows&) {};
    const auto factorTwo = [](Windows& w) { w.Main<QComboBox>("Combo1")->setCurrentIndex(2); };
    const auto common = [](Windows& w) {
        w.Check("Check7");
        w.SetCombo("Combo2", "+1");
    };
    const auto lineMode = [](Windows& w) {
        w.Check("Check13");
        w.Select("Option9");
        w.Check("Check18");
    };
    // A shape of the waveform panel with one box set after the defaults.
    const auto shape = [](const char* option, const char* box, const char* text) {
        return [=](Windows& w) {
            w.Check("Check12");
            w.Select(option);
            w.SetText(box, text);
        };
    };
    // A text edit failing on the first line: it still writes the text, which
    // it had not changed.
    const auto failingEdit = [](const char* name, std::function<void(Windows&)> choose,
                                const char* line, const char* message) {
        const std::string text = std::string(line) + "\nJunc 10 20\n";
        return FailurePath{name, std::move(choose), text, Button::Edit, {message}, text};
    };
    return {
        {"no line feed", none, "Line 1 2 3 4 8 0 0 0", Button::Convert, {"予期せぬデータ"}, {}},
        {"unrecognised last line",
         none,
         "Junc 1 2\r\nBogus 1 2",
         Button::Convert,
         {"予期せぬデータ"},
         {}},
        {"out of range",
         factorTwo,
         "Junc 20000 1\r\nJunc 1 1\r\n",
         Button::Convert,
         {"表示位置枠外？\r\nデータ範囲外？"},
         {}},
        {"edit without line feed",
         common,
         "Line 100 200 300 400 8 1 0 0",
         Button::Edit,
         {"     NO! &hA", "  Command1 Err"},
         {}},
        failingEdit("common edit", common, "Line 1e999 0 100 0 8 1 0 0", "XyEditErr"),
        failingEdit(
            "arc edit", [](Windows& w) { w.Check("Check6"); }, "Arc 1", "ArcEditErr"),
        failingEdit(
            "display edit", [](Windows& w) { w.Check("Check1"); }, "Ref x", "RefEditErr"),
        failingEdit(
            "line end-point edit",
            [](Windows& w) {
                w.Check("Check9");
                w.SetCombo("Combo17", "+1");
            },
            "Line 1 2", "LineEditErr"),
        failingEdit(
            "element count edit",
            [](Windows& w) {
                w.Check("Check19");
                w.SetText("Text7", "3");
            },
            "Part 1", "SosiEditErr"),
        failingEdit(
            "line kind conversion",
            [](Windows& w) {
                w.Check("Check20");
                w.SetCombo("Combo20", "バス");
            },
            "Line 1 2", "LineChangeErr"),
        {"sine wave",
         shape("Option4", "Text5", "0"),
         "Junc 1 1\n",
         Button::Edit,
         {"SinData Err"},
         {}},
        {"square wave",
         shape("Option5", "Text5", "0"),
         "Junc 1 1\n",
         Button::Edit,
         {"PalData Err"},
         {}},
        {"polygon",
         shape("Option7", "Text5", "0"),
         "Junc 1 1\n",
         Button::Edit,
         {"  Command1 Err"},
         {}},
        {"three lines",
         lineMode,
         "Line 0 0 1 0 8 1 0 0\nLine 5 5 6 6 8 1 0 0\nLine 9 9 8 8 8 1 0 0\n",
         Button::Edit,
         {"選択したラインが多い！"},
         {}},
    };
}

TEST(FailurePaths, EachMessageLeavesTheClipboardTextAsItWas) {
    test::EnsureOffscreenApplication();
    for (const FailurePath& path : FailurePaths()) {
        SCOPED_TRACE(path.name);
        Windows windows;
        path.choose(windows);
        // Copied after the start-up, which clears a clipboard holding text.
        windows.fakes.clipboard.text = path.clipboard;
        if (path.button == Button::Convert) {
            windows.Main<QPushButton>("Command1")->click();
        } else {
            windows.Dialog<QPushButton>("Command1")->click();
        }

        std::vector<std::string> messages;
        for (const auto& shown : windows.fakes.messageBox.shown) {
            messages.push_back(shown.text);
            EXPECT_EQ(shown.title, path.button == Button::Convert ? kMainTitle : kDialogTitle);
        }
        EXPECT_EQ(messages, path.messages);
        EXPECT_EQ(windows.fakes.clipboard.text, path.clipboard);
        const std::vector<std::string> writes =
            path.written ? std::vector<std::string>{*path.written} : std::vector<std::string>{};
        EXPECT_EQ(windows.fakes.clipboard.writes, writes);
        EXPECT_TRUE(windows.fakes.activator.titles.empty());
    }
}

// Another program holds the clipboard (a read that finds it busy, a write
// that fails after the retry): the main window says which, the edit dialog
// takes its failure path; nothing is written, the editor is not activated.
TEST(FailurePaths, ABusyClipboardIsSaidAndNothingIsWrittenOrActivated) {
    using platform::ClipboardStatus;
    test::EnsureOffscreenApplication();
    const std::string readFailed =
        "クリップボードを読めませんでした。\r\n"
        "他のプログラムが使用中です。もう一度お試しください。";
    const std::string writeFailed =
        "クリップボードに書き込めませんでした。\r\n"
        "他のプログラムが使用中です。もう一度お試しください。";
    const std::string commandFailure = "  Command1 Err";
    const auto factorTwo = [](Windows& w) { w.Main<QComboBox>("Combo1")->setCurrentIndex(2); };
    const auto common = [](Windows& w) {
        w.Check("Check7");
        w.SetCombo("Combo2", "+1");
    };
    const auto connect = [](Windows& w) {
        w.Check("Check13");
        w.Select("Option9");
        w.Check("Check18");
    };
    const auto sine = [](Windows& w) {
        w.Check("Check12");
        w.Select("Option4");
    };
    const struct {
        const char* name;
        std::function<void(Windows&)> choose;
        Button button;
        ClipboardStatus read;
        ClipboardStatus write;
        std::string message;
    } cases[] = {
        {"convert, busy on read", factorTwo, Button::Convert, ClipboardStatus::Busy,
         ClipboardStatus::Done, readFailed},
        {"convert, busy on write", factorTwo, Button::Convert, ClipboardStatus::Done,
         ClipboardStatus::Busy, writeFailed},
        {"convert, write refused", factorTwo, Button::Convert, ClipboardStatus::Done,
         ClipboardStatus::Refused, writeFailed},
        {"text edit, busy on read", common, Button::Edit, ClipboardStatus::Busy,
         ClipboardStatus::Done, commandFailure},
        {"text edit, busy on write", common, Button::Edit, ClipboardStatus::Done,
         ClipboardStatus::Busy, commandFailure},
        {"connect, busy on read", connect, Button::Edit, ClipboardStatus::Busy,
         ClipboardStatus::Done, commandFailure},
        {"connect, busy on write", connect, Button::Edit, ClipboardStatus::Done,
         ClipboardStatus::Busy, commandFailure},
        {"sine wave, busy on write", sine, Button::Edit, ClipboardStatus::Done,
         ClipboardStatus::Busy, commandFailure},
    };
    const std::string text = "Line 0 0 100 0 8 1 0 0\r\nLine 300 50 300 200 8 1 0 0\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Windows windows;
        c.choose(windows);
        windows.fakes.clipboard.text = text;
        windows.fakes.clipboard.readStatus = c.read;
        windows.fakes.clipboard.writeStatus = c.write;
        if (c.button == Button::Convert) {
            windows.Main<QPushButton>("Command1")->click();
        } else {
            windows.Dialog<QPushButton>("Command1")->click();
        }

        ASSERT_EQ(windows.fakes.messageBox.shown.size(), 1U);
        EXPECT_EQ(windows.fakes.messageBox.shown[0].text, c.message);
        EXPECT_EQ(windows.fakes.messageBox.shown[0].title,
                  c.button == Button::Convert ? kMainTitle : kDialogTitle);
        // The write was tried where the read went through.
        EXPECT_EQ(windows.fakes.clipboard.writeTries, c.read == ClipboardStatus::Done ? 1 : 0);
        EXPECT_EQ(windows.fakes.clipboard.text, text);
        EXPECT_TRUE(windows.fakes.clipboard.writes.empty());
        EXPECT_EQ(windows.fakes.handOver.waits, 0);
        EXPECT_TRUE(windows.fakes.activator.titles.empty());
        EXPECT_FALSE(windows.fakes.busyPointer.Busy());
    }
}

}  // namespace
}  // namespace kelo::ui
