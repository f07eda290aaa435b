/*
 * Creates the edit dialog's Qt controls so that every panel makes them the same way. Each Make
 * function creates the widget under its parent, which then owns it, and passes it to Name for its
 * object name, optional tooltip and place in twips. Check boxes and option buttons also get the
 * layout indicator style. Combo boxes are editable: their text may be anything typed, and their
 * current item follows that text whenever it matches an item. SetOptionSelected lets the rule code
 * deselect exclusive options, and ListItems turns the core's choice tables into combo items.
 */
#include "ui/edit_dialog/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "ui/indicator_style.h"

namespace kelo::ui {

namespace {

// An empty tooltip is not set, so the widget keeps no tooltip.
void Name(QWidget* widget, const char* name, const QString& tooltip, Twips place) {
    widget->setObjectName(QString::fromUtf8(name));
    if (!tooltip.isEmpty()) widget->setToolTip(tooltip);
    PlaceInTwips(widget, place);
}

}  // namespace

void PlaceInTwips(QWidget* widget, Twips place) {
    // Each of the four values is converted separately by TwipsToPixels.
    widget->setGeometry(TwipsToPixels(place.left), TwipsToPixels(place.top),
                        TwipsToPixels(place.width), TwipsToPixels(place.height));
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption,
                        const QString& tooltip, Twips place) {
    auto* box = new QCheckBox(caption, parent);
    UseLayoutIndicator(box);
    Name(box, name, tooltip, place);
    return box;
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& caption,
                         const QString& tooltip, Twips place) {
    auto* option = new QRadioButton(caption, parent);
    UseLayoutIndicator(option);
    Name(option, name, tooltip, place);
    return option;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QString& tooltip,
                  Twips place) {
    auto* label = new QLabel(caption, parent);
    Name(label, name, tooltip, place);
    return label;
}

QLineEdit* MakeTextBox(QWidget* parent, const char* name, int maxLength, const QString& text,
                       const QString& tooltip, Twips place) {
    auto* box = new QLineEdit(parent);
    // The limit is set before the text, so QLineEdit cuts a longer initial text to maxLength
    // characters.
    box->setMaxLength(maxLength);
    box->setText(text);
    Name(box, name, tooltip, place);
    return box;
}

QComboBox* MakeComboBox(QWidget* parent, const char* name, const QStringList& items,
                        const QString& text, const QString& tooltip, Twips place) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);  // no inline completion: the text is what was typed
    box->addItems(items);
    // Adding items to an empty combo selects the first one; index -1 undoes that, so only the
    // given text is shown.
    box->setCurrentIndex(-1);
    // The list's current item follows the text whenever the text is one of
    // its items, so the arrow keys and the wheel step from the item shown.
    QObject::connect(box, &QComboBox::editTextChanged, box, [box](const QString& now) {
        const int index = box->findText(now);
        // Text that is not an item leaves the current index as it was, so the arrow keys step from
        // the last matched item.
        if (index < 0 || index == box->currentIndex()) return;
        // The blocker keeps listeners from seeing a second change caused by the same text.
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
    });
    // Set after the connection, so an initial text that matches an item also selects that item.
    box->setEditText(text);
    Name(box, name, tooltip, place);
    return box;
}

void SetUpFrame(QGroupBox* frame, const char* name, const QString& caption, const QString& tooltip,
                Twips place) {
    frame->setTitle(caption);
    Name(frame, name, tooltip, place);
}

void SetOptionSelected(QRadioButton* option, bool selected) {
    // Nothing happens when the button is already in the requested state.
    if (option->isChecked() == selected) return;
    if (selected) {
        option->setChecked(true);
        return;
    }
    // Exclusivity is turned back on right away, so later selections still deselect the group's
    // other buttons.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

QStringList ListItems(std::span<const std::string_view> items) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (std::string_view item : items) {
        // The explicit size is passed because a string_view need not end with a null.
        list << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
    }
    return list;
}

}  // namespace kelo::ui
