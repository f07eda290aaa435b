#pragma once

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kelo::ui {

// The main window's controls, named by objectName, placed in twips, with
// their captions, lists and tooltips; their states are those of the window's
// design (the start-up sets the real start values).
struct Form1Controls {
    QGroupBox* frame1;
    QRadioButton* option3;
    QRadioButton* option4;
    QLineEdit* text2;
    QGroupBox* frame2;
    QRadioButton* option1;
    QRadioButton* option2;
    QLineEdit* text1;
    QGroupBox* frame3;
    QRadioButton* option5;
    QRadioButton* option6;
    QLineEdit* text3;
    QLabel* label1;
    QPushButton* command2;
    QComboBox* combo1;
    QPushButton* command3;
    QPushButton* command1;
};

// Gives `form` its caption, size, font and fixed border and builds its
// controls. No handler is connected yet.
[[nodiscard]] Form1Controls BuildForm1(QWidget* form);

}  // namespace kelo::ui
