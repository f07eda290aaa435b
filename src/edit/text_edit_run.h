#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "edit/edit_panels.h"

namespace kelo {

// The result of the edit command's text-edit mode on a clipboard text.
struct TextEditRunResult {
    // True when the command refused (no LF after the clean-up, or a failure
    // that no edit traps): the clipboard keeps its text and `text` is empty.
    bool refused = false;
    // The text to put on the clipboard (LF line ends) unless refused.
    std::string text;
    // The message boxes in the order the dialog shows them: the failure
    // messages of the edits, or "     NO! &hA" and "  Command1 Err".
    std::vector<std::string> messages;
};

// The text-edit run of the edit command on a clipboard that holds text:
// clean the text, cut it at LF, apply the switched-on edits in the order
// common, arc, display, line end-point, element count, line kind, join with
// CR LF and clean again. An edit that fails adds its message and the run goes
// on with the next edit.
[[nodiscard]] TextEditRunResult RunTextEdits(std::string_view clipboardText,
                                             const EditPanelValues& values);

}  // namespace kelo
