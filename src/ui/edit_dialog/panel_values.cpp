/*
 * Moves values between the edit dialog's controls and plain value structs. BindEditPanelValues
 * pairs each field of an EditPanelValues with the control that shows it. GatherEditPanelValues
 * reads every control through that table. ApplySettingsAssignment uses the same table the other
 * way round, to find and set the control for one settings row. The line and waveform panels are
 * read by their own functions, outside the table.
 */
#include "ui/edit_dialog/panel_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "settings/settings_reader.h"
#include "ui/edit_dialog/arc_panel.h"
#include "ui/edit_dialog/common_panel.h"
#include "ui/edit_dialog/controls.h"
#include "ui/edit_dialog/display_panel.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/element_count_panel.h"
#include "ui/edit_dialog/line_end_panel.h"
#include "ui/edit_dialog/line_kind_panel.h"
#include "ui/edit_dialog/line_panel.h"
#include "ui/edit_dialog/waveform_panel.h"

namespace kelo::ui {
namespace {

// Joins several lambdas into one visitor for std::visit by inheriting all their call operators.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Lets Overloaded{...} take its base types from the lambdas given.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Both TextOf overloads convert with QString::toStdString.
std::string TextOf(const QLineEdit* box) {
    return box->text().toStdString();
}
// A combo box is read by its current text, not by index.
std::string TextOf(const QComboBox* box) {
    return box->currentText().toStdString();
}

// Reads the control's present value into its field.
void Gather(const ValueBinding& binding) {
    // Visits the field and control variants together. A bool field takes a check state and a
    // string field takes text. The catch-all lambda matches any other pairing, such as a bool with
    // a line edit, so that pairing compiles and reads nothing.
    std::visit(Overloaded{
                   [](bool* flag, QCheckBox* box) { *flag = box->isChecked(); },
                   [](bool* flag, QRadioButton* option) { *flag = option->isChecked(); },
                   [](std::string* text, QLineEdit* box) { *text = TextOf(box); },
                   [](std::string* text, QComboBox* box) { *text = TextOf(box); },
                   [](auto*, auto*) {},
               },
               binding.field, binding.control);
}

}  // namespace

// Each binding points into `v`, so the table is usable only while `v` lives. The six switches come
// first, then each panel's settings in panel order.
std::vector<ValueBinding> BindEditPanelValues(const EditDialog& dialog, EditPanelValues& v) {
    const ArcPanel& arc = *dialog.arcPanel;
    const CommonPanel& common = *dialog.commonPanel;
    const DisplayPanel& display = *dialog.displayPanel;
    const LineEndPanel& ends = *dialog.lineEndPanel;
    const ElementCountPanel& elements = *dialog.elementCountPanel;
    const LineKindPanel& kinds = *dialog.lineKindPanel;
    return {
        {&v.switches.common, common.check7},
        {&v.switches.arc, arc.check6},
        {&v.switches.display, display.check1},
        {&v.switches.lineEnds, ends.check9},
        {&v.switches.elements, elements.check19},
        {&v.switches.lineKind, kinds.check20},

        {&v.common.xOffset, common.combo2},
        {&v.common.yOffset, common.combo3},
        {&v.common.stripFonts, common.check8},

        {&v.arc.startAngle, arc.text1},
        {&v.arc.endAngle, arc.text2},
        {&v.arc.radius, arc.text3},
        {&v.arc.style, arc.combo1},
        {&v.arc.startArrow, arc.combo13},
        {&v.arc.endArrow, arc.combo14},
        {&v.arc.gridSnap, arc.check2},
        {&v.arc.snapStart, arc.option1},
        {&v.arc.snapEnd, arc.option2},
        {&v.arc.snapCentre, arc.option3},

        {&v.display.ref.horizontal, display.combo4},
        {&v.display.ref.vertical, display.combo7},
        {&v.display.ref.rotation, display.combo10},
        {&v.display.ref.grid, display.check3},
        {&v.display.val.horizontal, display.combo5},
        {&v.display.val.vertical, display.combo8},
        {&v.display.val.rotation, display.combo11},
        {&v.display.val.grid, display.check4},
        {&v.display.name.horizontal, display.combo6},
        {&v.display.name.vertical, display.combo9},
        {&v.display.name.rotation, display.combo12},
        {&v.display.name.grid, display.check5},

        {&v.lineEnds.startGrid, ends.check10},
        {&v.lineEnds.startDx, ends.combo15},
        {&v.lineEnds.startDy, ends.combo16},
        {&v.lineEnds.endGrid, ends.check11},
        {&v.lineEnds.endDx, ends.combo17},
        {&v.lineEnds.endDy, ends.combo18},

        {&v.elements.count, elements.text7},
        {&v.elements.total, elements.text8},

        {&v.lineKind.lineTo, kinds.combo19},
        {&v.lineKind.wireTo, kinds.combo20},
        {&v.lineKind.busTo, kinds.combo22},
    };
}

// The table is built over `values` itself, so filling the bindings fills the result.
EditPanelValues GatherEditPanelValues(const EditDialog& dialog) {
    EditPanelValues values;
    for (const ValueBinding& binding : BindEditPanelValues(dialog, values)) Gather(binding);
    return values;
}

// A row names its field by an accessor that returns a reference. If both accessors are set, the
// text one wins because it is taken second. With neither set, or with no binding at the same
// address, no control changes.
void ApplySettingsAssignment(const EditDialog& dialog, const SettingsAssignment& assignment) {
    const SettingsRow& row = *assignment.row;
    // The row names its field through an accessor; the field's address in a
    // probe finds the control bound to it.
    EditPanelValues probe;
    const void* field = nullptr;
    if (row.flag != nullptr) field = &row.flag(probe);
    if (row.text != nullptr) field = &row.text(probe);
    if (field == nullptr) return;
    for (const ValueBinding& binding : BindEditPanelValues(dialog, probe)) {
        // Turns either pointer alternative into an untyped address so the two can be compared.
        const void* bound = std::visit([](auto* f) -> const void* { return f; }, binding.field);
        if (bound != field) continue;
        const QString text = QString::fromStdString(assignment.text);
        // A check box or option takes assignment.flag, and a line edit or combo box takes
        // assignment.text. The control's kind alone picks which one; the field's type is not
        // consulted.
        std::visit(Overloaded{
                       [&](QCheckBox* box) { box->setChecked(assignment.flag); },
                       [&](QRadioButton* option) { SetOptionSelected(option, assignment.flag); },
                       [&](QLineEdit* box) { box->setText(text); },
                       [&](QComboBox* box) { box->setEditText(text); },
                   },
                   binding.control);
        // Stops at the first binding whose field matches.
        return;
    }
}

// Reads the check states whether or not the controls are enabled.
LinePanelValues GatherLinePanelValues(const LinePanel& panel) {
    LinePanelValues values;
    values.option9 = panel.option9->isChecked();
    values.option10 = panel.option10->isChecked();
    values.check14 = panel.check14->isChecked();
    values.check15 = panel.check15->isChecked();
    values.check16 = panel.check16->isChecked();
    values.check17 = panel.check17->isChecked();
    values.check18 = panel.check18->isChecked();
    return values;
}

WaveformPanelValues GatherWaveformPanelValues(const WaveformPanel& panel) {
    WaveformPanelValues values;
    // The first checked option in this order sets the shape. With none checked, values.shape keeps
    // its default.
    const std::pair<QRadioButton*, ShapeChoice> options[] = {
        {panel.option4, ShapeChoice::Sine},          {panel.option5, ShapeChoice::Square},
        {panel.option6, ShapeChoice::Ellipse},       {panel.option7, ShapeChoice::Inscribed},
        {panel.option8, ShapeChoice::Circumscribed},
    };
    for (const auto& [option, shape] : options) {
        if (option->isChecked()) {
            values.shape = shape;
            break;
        }
    }
    values.text4 = TextOf(panel.text4);
    values.text5 = TextOf(panel.text5);
    values.text6 = TextOf(panel.text6);
    values.combo25 = TextOf(panel.combo25);
    values.combo21 = TextOf(panel.combo21);
    return values;
}

void SetWaveformBoxText(const WaveformPanel& panel, WaveformBox box, const std::string& text) {
    const QString value = QString::fromStdString(text);
    // An enum value not listed here leaves every box unchanged. Combo boxes take the text as edit
    // text.
    switch (box) {
        case WaveformBox::Text4:
            panel.text4->setText(value);
            return;
        case WaveformBox::Text5:
            panel.text5->setText(value);
            return;
        case WaveformBox::Text6:
            panel.text6->setText(value);
            return;
        case WaveformBox::Combo25:
            panel.combo25->setEditText(value);
            return;
        case WaveformBox::Combo21:
            panel.combo21->setEditText(value);
            return;
    }
}

}  // namespace kelo::ui
