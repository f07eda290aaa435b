// A long text goes into a plain-text view slice by slice from the event loop
// and ends up as setPlainText would have put it; stopping or losing the view
// ends the fill at once, with its end signalled exactly once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <memory>

#include "support/qt_application.h"
#include "ui/edit_dialog/sliced_text_fill.h"

namespace kelo::ui {
namespace {

constexpr qsizetype kSlice = SlicedTextFill::kSliceLines;

// `lines` numbered lines with CR LF ends, some with Japanese text.
QString Lines(qsizetype lines) {
    QString text;
    for (qsizetype i = 0; i < lines; ++i) {
        text += QString("Line %1 [ 実線 ]\r\n").arg(i);
    }
    return text;
}

// Runs the event loop until the fill has ended (or a bound has passed).
void FinishFill(const SlicedTextFill& fill) {
    QElapsedTimer waited;
    waited.start();
    while (fill.Running() && waited.elapsed() < 10000) QCoreApplication::processEvents();
}

// Makes the application before the view member.
struct ApplicationFirst {
    ApplicationFirst() { test::EnsureOffscreenApplication(); }
};

class SlicedTextFillTest : public testing::Test, private ApplicationFirst {
  protected:
    std::unique_ptr<QPlainTextEdit> view = std::make_unique<QPlainTextEdit>();
    SlicedTextFill fill;
    int ended = 0;
};

TEST_F(SlicedTextFillTest, EndsAsSetPlainTextWouldHavePutIt) {
    // Slice edges: one line short of a slice, exactly one, one over, several
    // with a last line without its line end.
    const struct {
        QString text;
        bool atOnce;
    } cases[] = {{"", true},
                 {Lines(kSlice - 1), true},
                 {Lines(kSlice), true},
                 {Lines(kSlice + 1), false},
                 {Lines(2 * kSlice + 7) + "PartEnd", false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.size());
        view->setPlainText("old text");
        ended = 0;
        fill.Start(view.get(), row.text, [this] { ++ended; });
        EXPECT_EQ(fill.Running(), !row.atOnce);
        if (!row.atOnce) {
            // Only the first slice is in when the call returns.
            EXPECT_EQ(view->document()->blockCount(), kSlice + 1);
            EXPECT_EQ(ended, 0);
        }
        FinishFill(fill);
        QPlainTextEdit whole;
        whole.setPlainText(row.text);
        EXPECT_EQ(view->toPlainText(), whole.toPlainText());
        EXPECT_EQ(view->document()->blockCount(), whole.document()->blockCount());
        EXPECT_EQ(ended, 1);
        // Nothing to undo, as after setPlainText.
        EXPECT_TRUE(view->document()->isUndoRedoEnabled());
        EXPECT_FALSE(view->document()->isUndoAvailable());
    }
}

TEST_F(SlicedTextFillTest, StoppingEndsTheFillWhereItStands) {
    fill.Start(view.get(), Lines(3 * kSlice), [this] { ++ended; });
    fill.Stop();
    EXPECT_FALSE(fill.Running());
    EXPECT_EQ(ended, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->document()->blockCount(), kSlice + 1);
    fill.Stop();
    EXPECT_EQ(ended, 1);
}

TEST_F(SlicedTextFillTest, ANewStartEndsTheFillUnderWay) {
    int firstEnded = 0;
    fill.Start(view.get(), Lines(3 * kSlice), [&] { ++firstEnded; });
    fill.Start(view.get(), "Pin\r\n", [this] { ++ended; });
    EXPECT_EQ(firstEnded, 1);
    EXPECT_EQ(ended, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->toPlainText(), "Pin\n");
}

TEST_F(SlicedTextFillTest, AViewThatGoesAwayEndsTheFill) {
    fill.Start(view.get(), Lines(3 * kSlice), [this] { ++ended; });
    view.reset();
    FinishFill(fill);
    EXPECT_FALSE(fill.Running());
    EXPECT_EQ(ended, 1);
}

TEST_F(SlicedTextFillTest, TheFillEndsWithItsOwner) {
    {
        SlicedTextFill owned;
        owned.Start(view.get(), Lines(3 * kSlice), [this] { ++ended; });
    }
    EXPECT_EQ(ended, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->document()->blockCount(), kSlice + 1);
}

}  // namespace
}  // namespace kelo::ui
