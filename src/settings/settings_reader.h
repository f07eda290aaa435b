#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edit/edit_panels.h"
#include "settings/settings_layout.h"

namespace kelo {

// What one line of the settings file sets: the row (its control) and the
// value the control gets, already put through the row's acceptance.
struct SettingsAssignment {
    const SettingsRow* row = nullptr;
    bool flag = false;  // Number and Truth rows
    std::string text;   // Text rows
};

// The file text (UTF-8, decoded from code page 932 by the caller) cut into
// lines at CR LF only; a last line without CR LF counts, an empty rest after
// the final CR LF does not.
[[nodiscard]] std::vector<std::string> SplitSettingsText(std::string_view text);

// Line `index` of the file: split at commas (none: nothing), pieces trimmed
// of blanks, piece 0 the key and piece 1 the value. Nothing when no row of
// the layout stands at that index with that key; otherwise the assignment
// with the row's accepted value or its replacement.
[[nodiscard]] std::optional<SettingsAssignment> ReadSettingsLine(std::size_t index,
                                                                 std::string_view line);

// The control values after loading these lines: initial values, each line's
// assignment in order (an option selected deselects the other two snap
// options), then what the panel rules do once loading ends (the arc edit off
// clears Check2 and deselects the snap options).
[[nodiscard]] EditPanelValues ReadSettingsLines(const std::vector<std::string>& lines);

}  // namespace kelo
