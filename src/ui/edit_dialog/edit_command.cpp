// The edit button's command in its three modes.
#include <QCheckBox>
#include <QPushButton>
#include <exception>
#include <stdexcept>
#include <utility>

#include "edit/command_outcome.h"
#include "edit/line_operations.h"
#include "edit/shapes.h"
#include "edit/text_edit_run.h"
#include "ui/access_code.h"
#include "ui/edit_dialog/dialog_commands.h"
#include "ui/edit_dialog/edit_dialog.h"
#include "ui/edit_dialog/line_panel.h"
#include "ui/edit_dialog/panel_values.h"
#include "ui/edit_dialog/waveform_panel.h"

namespace kelo::ui {
namespace {

// The clipboard could not be read or written (another program held it).
class ClipboardUnavailable final : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace

// Chooses the mode from the panel check boxes; Check13 wins over Check12. Any std::exception
// thrown by the chosen step becomes the single failure message.
void DialogCommands::RunEditCommand() {
    {
        // The busy scope is confined to the inner block, so it has ended before Command1 is
        // enabled again.
        platform::BusyScope busy(services_.busyPointer, &dialog_);
        try {
            if (dialog_.linePanel->check13->isChecked()) {
                RunLineOperation();
            } else if (dialog_.waveformPanel->check12->isChecked()) {
                RunShapeGenerator();
            } else {
                RunTextEdits();
            }
        } catch (const std::exception&) {
            // A busy clipboard, a write that failed, or anything no step
            // traps: the clipboard keeps what it held.
            Show(std::string(kCommandFailureMessage));
        }
    }
    // Runs on every path: after a success, after RunTextEdits disabled the button, and after a
    // caught exception.
    dialog_.command1->setEnabled(true);
}

// With no text on the clipboard it returns silently and leaves the button enabled. Messages are
// shown before the refusal check, so a refused run still reports them, and only an accepted result
// is written.
void DialogCommands::RunTextEdits() {
    if (!services_.clipboard.HoldsText()) return;
    dialog_.command1->setEnabled(false);
    const TextEditRunResult result =
        kelo::RunTextEdits(ReadClipboard(), GatherEditPanelValues(dialog_));
    for (const std::string& message : result.messages) Show(message);
    if (result.refused) return;
    WriteClipboard(result.text);
    // The caption's underline flips once per written result.
    QFont font = dialog_.command1->font();
    font.setUnderline(!font.underline());
    dialog_.command1->setFont(font);
}

// Unlike text edits, it runs even without clipboard text, passing the empty text. The clipboard is
// written only when the outcome carries text.
void DialogCommands::RunLineOperation() {
    const std::string text = services_.clipboard.HoldsText() ? ReadClipboard() : std::string();
    const CommandOutcome outcome =
        kelo::RunLineOperation(text, GatherLinePanelValues(*dialog_.linePanel));
    for (const std::string& message : outcome.messages) Show(message);
    if (outcome.clipboardText) WriteClipboard(*outcome.clipboardText);
}

// Applies the generator's rewrites of the panel's own boxes before showing messages and before any
// clipboard write, so a failing write still leaves those boxes rewritten.
void DialogCommands::RunShapeGenerator() {
    const WaveformPanel& panel = *dialog_.waveformPanel;
    const ShapeOutcome outcome =
        GenerateShape(GatherWaveformPanelValues(panel), editHiddenMode_.on);
    for (const BoxRewrite& rewrite : outcome.rewrites) {
        SetWaveformBoxText(panel, rewrite.box, rewrite.text);
    }
    for (const std::string& message : outcome.messages) Show(message);
    if (outcome.clipboardText) WriteClipboard(*outcome.clipboardText);
}

// Any status other than Done throws; RunEditCommand catches it and shows the failure message. On
// success the text is moved out of the read result.
std::string DialogCommands::ReadClipboard() const {
    platform::ClipboardRead read = services_.clipboard.Text();
    if (read.status != platform::ClipboardStatus::Done)
        throw ClipboardUnavailable("the clipboard could not be read");
    return std::move(read.text);
}

// A failed write throws before anything else changes, so the clipboard holds what it held.
void DialogCommands::WriteClipboard(const std::string& text) {
    if (services_.clipboard.SetText(text) != platform::ClipboardStatus::Done) {
        throw ClipboardUnavailable("the clipboard could not be written");
    }
}

}  // namespace kelo::ui
