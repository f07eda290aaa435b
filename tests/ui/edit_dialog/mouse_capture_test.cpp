// The mouse capture is released over backgrounds, frames and labels only.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "dialog_fixture.h"
#include "fake_services.h"
#include "support/qt_application.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/mouse_capture_rules.h"

namespace kelo::ui {
namespace {

// Counts each Release call in `releases`, which starts at zero.
class CountingCapture : public platform::MouseCapture {
  public:
    void Release() override { ++releases; }
    int releases = 0;
};

// Builds a new dialog and fake capture on each call and sends one synthetic mouse move to the
// named control. An empty name sends it to the dialog itself. Returns how many releases that one
// move caused.
int ReleasesAfterMove(const char* name, QPoint at) {
    EditDialog dialog;
    test::FakeMouseCapture capture;
    ConnectMouseCaptureRelease(dialog, capture);
    QWidget* target = name[0] == '\0' ? &dialog : dialog.findChild<QWidget*>(name);
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    return capture.releases;
}

// At least one release is expected over labels, frames and the dialog's background, since a move
// may release more than once. Text, check, button and combo controls must cause none.
TEST(MouseCapture, ReleasedOverBackgroundsFramesAndLabelsOnly) {
    test::EnsureOffscreenApplication();
    EXPECT_GE(ReleasesAfterMove("Label1", {2, 2}), 1);
    EXPECT_GE(ReleasesAfterMove("Label23", {1, 1}), 1);
    EXPECT_GE(ReleasesAfterMove("Frame1", {1, 1}), 1);
    EXPECT_GE(ReleasesAfterMove("", {472, 335}), 1);
    EXPECT_EQ(ReleasesAfterMove("Text1", {2, 2}), 0);
    EXPECT_EQ(ReleasesAfterMove("Check6", {2, 2}), 0);
    EXPECT_EQ(ReleasesAfterMove("Command1", {2, 2}), 0);
    EXPECT_EQ(ReleasesAfterMove("Combo4", {2, 2}), 0);
}

using MouseCaptureInDialog = DialogTest;

// Unlike the test above, the release here comes from the wiring that the program's own dialog
// set-up makes, counted by the fixture's fake capture.
TEST_F(MouseCaptureInDialog, TheProgramsDialogReleasesIt) {
    Open();
    QWidget* label = Get("Label3");
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    EXPECT_GE(fakes.mouseCapture.releases, 1);
}

}  // namespace
}  // namespace kelo::ui
