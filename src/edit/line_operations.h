#pragma once

#include <string>
#include <string_view>

#include "edit/command_outcome.h"
#include "edit/line_panel.h"

namespace kelo {

// Shown when the clipboard holds three or more Line records.
inline constexpr std::string_view kTooManyLinesMessage = "選択したラインが多い！";

// Cuts the next Line record from `rest`: the line that starts (after blanks)
// with "Line ", trimmed of blanks, a CR before its LF kept; `rest` becomes the
// text after that LF, trimmed of blanks. Throws StepFailure when no LF follows
// the record. Call only when `rest` holds a Line record.
[[nodiscard]] std::string TakeLineRecord(std::string& rest);

// "連結": new Line records from ends of the first Line record to ends of the
// second, chosen by the shortest distance or by the checked end pairs. Takes
// the clipboard text unchanged ("" when the clipboard holds no text). An
// untrapped failure gives the edit command's "  Command1 Err".
[[nodiscard]] CommandOutcome ConnectLines(std::string_view clipboardText,
                                          const LinePanelValues& panel);

// "接合": the first Line record and the second moved in parallel so that the
// first checked end pair meets. Failures as ConnectLines.
[[nodiscard]] CommandOutcome JoinLines(std::string_view clipboardText,
                                       const LinePanelValues& panel);

// The edit command's line mode: ConnectLines when Option9 is selected, then,
// as a separate test, JoinLines when Option10 is; with neither, nothing.
[[nodiscard]] CommandOutcome RunLineOperation(std::string_view clipboardText,
                                              const LinePanelValues& panel);

}  // namespace kelo
