#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "edit/edit_panels.h"

namespace kelo {

// How a line of the settings file writes its control's value.
enum class SettingsForm {
    Blank,   // an empty line
    Notice,  // the closing warning line, the key alone
    Number,  // a check box: key, comma, blank, 0 or 1, blank
    Text,    // a text or combo box: key, comma, the text
    Truth,   // an option button: key, comma, "True" or "False"
};

// What the reader accepts for a line's value.
enum class SettingsAccept {
    None,    // blank and notice lines
    Check,   // "1" checks, any other value unchecks
    Truth,   // "True" selects the option (and deselects the others of its group)
    Angle,   // "0" or "00" give "0"; a leading number in (0, 360] verbatim
    Radius,  // a leading number in [10, 5000] verbatim
    Count,   // "0" or "00" give "0"; a leading number in (0, 99] verbatim
    List,    // one of `items`, else `replacement`
};

// One of the 49 lines: its key (without the comma), the form it is written
// in, how it is read, and the control it keeps.
struct SettingsRow {
    std::string_view key;
    SettingsForm form;
    SettingsAccept accept;
    std::span<const std::string_view> items;  // SettingsAccept::List
    std::string_view replacement;             // SettingsAccept::List
    bool& (*flag)(EditPanelValues&);          // Number and Truth lines
    std::string& (*text)(EditPanelValues&);   // Text lines
};

inline constexpr std::size_t kSettingsLineCount = 49;

// The settings file's layout, line 0 first. Reading and writing both use it.
[[nodiscard]] std::span<const SettingsRow, kSettingsLineCount> SettingsLayout();

// The 49 lines of the file for the given control values, without line ends.
[[nodiscard]] std::array<std::string, kSettingsLineCount> FormatSettingsLines(
    const EditPanelValues& values);

// The whole file text (UTF-8): the 49 lines, each ended by CR LF. The caller
// converts it to code page 932 and writes it.
[[nodiscard]] std::string FormatSettingsText(const EditPanelValues& values);

}  // namespace kelo
