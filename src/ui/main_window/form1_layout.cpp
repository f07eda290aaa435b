/*
 * Builds the main window's controls in code. Each control gets its name, its geometry converted
 * from twips to pixels and an optional tooltip through one placing helper, and smaller helpers fix
 * the shared sizes of frames, options, size boxes and buttons. BuildForm1 sizes and flags the
 * window, then fills the three frames with two options and a box each and adds the label, the help
 * button, the editable factor list and the two commands. The returned struct only points at the
 * widgets; Qt's parent of each (the form or its frame) owns it.
 */
#include "ui/main_window/form1_layout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/indicator_style.h"
#include "ui/window_units.h"

namespace kelo::ui {
namespace {

// Takes left, top, width and height in twips and returns the same pointer, so a control can be
// created and placed in one expression; a null tooltip leaves the control without one.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height,
               const char* tooltip = nullptr) {
    control->setObjectName(QString::fromUtf8(name));
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                         TwipsToPixels(height));
    if (tooltip != nullptr) control->setToolTip(QString::fromUtf8(tooltip));
    return control;
}

// Every frame is 1400 by 1100 twips; only its left and top differ.
QGroupBox* Frame(QWidget* form, const char* name, const char* caption, int left, int top,
                 const char* tooltip) {
    return Place(new QGroupBox(QString::fromUtf8(caption), form), name, left, top, 1400, 1100,
                 tooltip);
}

// `top` is inside the frame: 300 for the first option and 500 for the second, so the 200-twip-high
// options stack with no gap between them.
QRadioButton* Option(QGroupBox* frame, const char* name, const char* caption, int top) {
    auto* option = new QRadioButton(QString::fromUtf8(caption), frame);
    UseLayoutIndicator(option);
    return Place(option, name, 100, top, 1200, 200);
}

// A size box: centred text of at most 3 characters.
QLineEdit* SizeBox(QGroupBox* frame, const char* name) {
    // The box sits below both options, at 700 inside the frame, and ends at 970, within the
    // frame's 1100.
    auto* box = Place(new QLineEdit(frame), name, 400, 700, 600, 270);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(3);
    return box;
}

// Every button is 300 twips high; only its width varies.
QPushButton* Button(QWidget* form, const char* name, const char* caption, int left, int top,
                    int width, const char* tooltip) {
    return Place(new QPushButton(QString::fromUtf8(caption), form), name, left, top, width, 300,
                 tooltip);
}

}  // namespace

Form1Controls BuildForm1(QWidget* form) {
    form->setObjectName(QStringLiteral("Form1"));
    form->setWindowTitle(QStringLiteral("Kelo"));
    // Fixed single border: a fixed size, a minimise box and no maximise box.
    form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    form->setFixedSize(TwipsToPixels(3120), TwipsToPixels(2535));
    form->setFont(GothicFont(9));

    // Value-initialised, so any pointer not set below stays null.
    Form1Controls c{};
    c.frame1 =
        Frame(form, "Frame1", "部品文字", 100, 100, "val,ref,name,PinNo,PinName,LineName,WireName");
    c.option3 = Option(c.frame1, "Option3", "指定倍率", 300);
    c.option4 = Option(c.frame1, "Option4", "大きさ指定", 500);
    c.text2 = SizeBox(c.frame1, "Text2");

    c.frame2 = Frame(form, "Frame2", "テキスト", 100, 1300, "［文字］で入力されたテキスト文字");
    c.option1 = Option(c.frame2, "Option1", "指定倍率", 300);
    c.option2 = Option(c.frame2, "Option2", "大きさ指定", 500);
    c.text1 = SizeBox(c.frame2, "Text1");

    c.frame3 = Frame(form, "Frame3", "ピン長さ", 1600, 100, nullptr);
    c.option5 = Option(c.frame3, "Option5", "指定倍率", 300);
    c.option6 = Option(c.frame3, "Option6", "長さ指定", 500);
    c.text3 = SizeBox(c.frame3, "Text3");

    // Sized to its text when the start-up sets it.
    c.label1 = new QLabel(form);
    c.label1->setObjectName(QStringLiteral("Label1"));
    // Placed at 1995 by 1305 twips, right of Frame2, with no size of its own.
    c.label1->move(TwipsToPixels(1995), TwipsToPixels(1305));

    c.command2 = Button(form, "Command2", "HLP", 1600, 1650, 550, nullptr);
    c.combo1 = Place(new QComboBox(form), "Combo1", 2200, 1650, 810, 300, "倍率");
    c.combo1->setEditable(true);
    c.combo1->setInsertPolicy(QComboBox::NoInsert);
    c.combo1->setCompleter(nullptr);  // no inline completion: the text is what was typed
    // The order counts: index 1 below is "1.0", the same text the start-up takes as the last
    // factor.
    c.combo1->addItems({QStringLiteral("0.5"), QStringLiteral("1.0"), QStringLiteral("2.0"),
                        QStringLiteral("1.4"), QStringLiteral("0.7")});
    c.combo1->setCurrentIndex(1);  // "1.0"
    c.command3 = Button(form, "Command3", "危険", 1600, 2050, 550, "危険な編集");
    c.command1 = Button(form, "Command1", "変換", 2200, 2050, 800, "クリップボードデータを");

    // The design selects the second option of each frame, boxes enabled.
    c.option2->setChecked(true);
    c.option4->setChecked(true);
    c.option6->setChecked(true);
    // The design states do not last: StartMainWindow later selects Option1, Option3 and Option5,
    // which disables the boxes through the option rules connected once this returns.
    return c;
}

}  // namespace kelo::ui
