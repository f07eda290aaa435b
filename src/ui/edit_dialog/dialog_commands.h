#pragma once

#include <QMetaObject>
#include <string>

#include "platform/services.h"
#include "ui/edit_dialog/sliced_text_fill.h"

namespace kelo::ui {

class EditDialog;
struct HiddenMode;

// The edit dialog's two commands: the edit button Command1 runs
// RunEditCommand, the listing button Command2 ToggleListing. Lives as long as
// its dialog; `editHiddenMode` outlives both.
class DialogCommands {
  public:
    DialogCommands(EditDialog& dialog, platform::Services services, HiddenMode& editHiddenMode);
    ~DialogCommands();
    DialogCommands(const DialogCommands&) = delete;
    DialogCommands& operator=(const DialogCommands&) = delete;

    // The edit command in its mode: line (Check13), waveform (Check12) or
    // text edit (neither). Every failure leaves the clipboard as it was.
    void RunEditCommand();

    // Shows the coordinate listing of the clipboard's text in Text9 above the
    // panels, or closes it when it is shown. A long listing goes in slice by
    // slice after the click has returned; closing stops it.
    void ToggleListing();

  private:
    void RunTextEdits();
    void RunLineOperation();
    void RunShapeGenerator();
    void Show(const std::string& message);
    // The clipboard's text, and writing it; a busy clipboard or a write that
    // failed throws, which ends the edit command on its failure path.
    [[nodiscard]] std::string ReadClipboard() const;
    void WriteClipboard(const std::string& text);

    EditDialog& dialog_;
    platform::Services services_;
    HiddenMode& editHiddenMode_;
    QMetaObject::Connection editClicks_;
    QMetaObject::Connection listingClicks_;
    // Last: it ends its fill (and the busy pointer) before the rest goes.
    SlicedTextFill listingFill_;
};

}  // namespace kelo::ui
