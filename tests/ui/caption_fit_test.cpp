// Every caption of both windows reads whole in the windows' Japanese font:
// each check box's and option's caption fits the room beside its indicator
// and the indicator fits the control's height; each button's and label's
// caption fits (a label's size hint is its text); each frame's title fits.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>

#include "fake_services.h"
#include "support/qt_application.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/main_window/form1.h"

namespace kelo::ui {
namespace {

// Controls whose size the layout fixes and that clip: none today.
const QSet<QString> kFixedSizesThatClip = {};

QString Clip(const QWidget& control, const QString& what, QSize needed) {
    return QStringLiteral("%1: %2 needs %3x%4, has %5x%6")
        .arg(control.objectName(), what)
        .arg(needed.width())
        .arg(needed.height())
        .arg(control.width())
        .arg(control.height());
}

// A check box's or option's caption against the room the style gives it
// beside the indicator, and the indicator against the control's height.
void CheckIndicatorButton(const QAbstractButton& button, bool radio, QStringList& clipped) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle& style = *button.style();
    const QRect indicator = style.subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &button);
    if (indicator.top() < 0 || indicator.bottom() >= button.height()) {
        clipped << Clip(button, "indicator", indicator.size());
    }
    if (button.text().isEmpty()) return;
    const QRect room = style.subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    const int glyphHeight = button.fontMetrics().tightBoundingRect(button.text()).height();
    if (text.width() > room.width() || glyphHeight > room.height()) {
        clipped << Clip(button, "caption", text);
    }
}

// "Name: what needs WxH, has WxH" for every clipped caption of the window.
QStringList ClippedControls(const QWidget& window) {
    QStringList clipped;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty()) continue;
        if (kFixedSizesThatClip.contains(control->objectName())) continue;
        const QFontMetrics metrics = control->fontMetrics();
        if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
            CheckIndicatorButton(*check, false, clipped);
        } else if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
            CheckIndicatorButton(*option, true, clipped);
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
            const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
            if (text.width() + margin > button->width() || text.height() > button->height()) {
                clipped << Clip(*button, "caption", text);
            }
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (label->text().isEmpty()) continue;
            // A label has no margins: its size hint is its text's size.
            const int glyphHeight = metrics.tightBoundingRect(label->text()).height();
            if (label->sizeHint().width() > label->width() || glyphHeight > label->height()) {
                clipped << Clip(*label, "caption", label->sizeHint());
            }
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
            if (frame->title().isEmpty()) continue;
            // A frame's title needs its width; its height holds its controls.
            if (frame->minimumSizeHint().width() > frame->width()) {
                clipped << Clip(*frame, "title", frame->minimumSizeHint());
            }
        }
    }
    return clipped;
}

class CaptionFit : public ::testing::Test {
  protected:
    void SetUp() override { test::EnsureOffscreenApplication(); }
};

// The sizes are only meaningful in the Japanese face the windows name, and
// no control of the window may fall back to another (a serif) face.
void ExpectJapaneseFace(const QWidget& window) {
    QList<const QWidget*> widgets = {&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) widgets.append(child);
    for (const QWidget* widget : widgets) {
        const QString family = QFontInfo(widget->font()).family();
        EXPECT_TRUE(family.contains("Gothic") || family.contains("ゴシック") ||
                    family.contains("Noto Sans CJK"))
            << widget->objectName().toStdString() << ": " << family.toStdString();
    }
}

TEST_F(CaptionFit, EditDialogCaptionsReadWhole) {
    EditDialog dialog;
    ExpectJapaneseFace(dialog);
    EXPECT_EQ(ClippedControls(dialog).join("\n").toStdString(), "");
}

TEST_F(CaptionFit, MainWindowCaptionsReadWhole) {
    test::FakeServices fakes;
    Form1 form(fakes.Get());
    ExpectJapaneseFace(form);
    EXPECT_EQ(ClippedControls(form).join("\n").toStdString(), "");
}

}  // namespace
}  // namespace kelo::ui
