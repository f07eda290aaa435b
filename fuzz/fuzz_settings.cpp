// The settings file reader on code page 932 bytes. Every value it hands to a
// control is one that the control's row accepts.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "codepage/codepage.h"
#include "record/numbers.h"
#include "settings/settings_reader.h"

namespace {

// Repeats each row's rule: Angle takes empty, exactly "0", or a leading number above 0 up to 360;
// Count the same up to 99; Radius empty or 10 to 5000, with no "0"; List the row's replacement or
// one of its items; any other kind only empty.
bool Allowed(const kelo::SettingsRow& row, const std::string& text) {
    using kelo::SettingsAccept;
    const double number = kelo::LeadingNumber(text);
    switch (row.accept) {
        case SettingsAccept::Angle:
            return text.empty() || text == "0" || (number > 0 && number <= 360);
        case SettingsAccept::Count:
            return text.empty() || text == "0" || (number > 0 && number <= 99);
        case SettingsAccept::Radius:
            return text.empty() || (number >= 10 && number <= 5000);
        case SettingsAccept::List:
            return text == row.replacement ||
                   std::find(row.items.begin(), row.items.end(), text) != row.items.end();
        default:
            return text.empty();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Bytes that do not decode as code page 932 end the run without a check.
    const auto decoded = kelo::Cp932ToUtf8(bytes);
    const auto* text = std::get_if<std::string>(&decoded);
    if (text == nullptr) return 0;
    const auto lines = kelo::SplitSettingsText(*text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line that assigns nothing gives an empty result and is not checked.
        const auto assignment = kelo::ReadSettingsLine(i, lines[i]);
        if (assignment && !Allowed(*assignment->row, assignment->text)) std::abort();
    }
    // The whole file is read again at once, after the line-by-line checks, to test the rule that
    // joins two rows.
    const kelo::EditPanelValues values = kelo::ReadSettingsLines(lines);
    // The arc edit off leaves no snap option selected.
    if (!values.switches.arc && (values.arc.gridSnap || values.arc.snapStart)) std::abort();
    return 0;
}
