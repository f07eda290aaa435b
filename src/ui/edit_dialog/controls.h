#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

#include "ui/window_units.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace kelo::ui {

// A place in twips (1/1440 inch): left, top, width, height. A control's place
// is within its frame, a frame's within the dialog.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Moves and sizes a widget to a place given in twips.
void PlaceInTwips(QWidget* widget, Twips place);

// Controls named by their objectName, placed in twips, with caption and
// tooltip (an empty tooltip sets none).
[[nodiscard]] QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption,
                                      const QString& tooltip, Twips place);
[[nodiscard]] QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& caption,
                                       const QString& tooltip, Twips place);
[[nodiscard]] QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption,
                                const QString& tooltip, Twips place);
// A single-line text box holding at most `maxLength` characters.
[[nodiscard]] QLineEdit* MakeTextBox(QWidget* parent, const char* name, int maxLength,
                                     const QString& text, const QString& tooltip, Twips place);
// An editable combo box with its list; its text starts as `text` (not the
// first item), and typed texts are never added to the list.
[[nodiscard]] QComboBox* MakeComboBox(QWidget* parent, const char* name, const QStringList& items,
                                      const QString& text, const QString& tooltip, Twips place);
// Names, captions (empty: none), tooltips and places a panel's frame.
void SetUpFrame(QGroupBox* frame, const char* name, const QString& caption, const QString& tooltip,
                Twips place);

// Selects or deselects an option button; deselecting works also for the
// selected button of an exclusive group (which Qt refuses otherwise).
void SetOptionSelected(QRadioButton* option, bool selected);

// A choice list (choice_lists.h) as the items of a combo box.
[[nodiscard]] QStringList ListItems(std::span<const std::string_view> items);

}  // namespace kelo::ui
