/*
 * Turns settings-file text into control values by matching each line against the layout row at the
 * same index. SplitSettingsText cuts the text into lines. ReadSettingsLine checks a line's key and
 * puts its value through the row's acceptance, using AcceptedText and ZeroOrUpTo.
 * ReadSettingsLines applies each assignment in order to a fresh EditPanelValues, then applies the
 * arc panel's closing rules. A line is matched only by its position, so a correct key at the wrong
 * index is ignored.
 */
#include "settings/settings_reader.h"

#include <algorithm>

#include "record/numbers.h"
#include "record/text.h"

namespace kelo {
namespace {

// "0" and "00" give "0"; a leading number above 0 and at most `limit` keeps
// the value as it stands; anything else empties the box.
std::string ZeroOrUpTo(std::string_view value, double limit) {
    // The zero texts are tested first because a leading number of 0 fails the "above 0" test below
    // and would empty the box.
    if (value == "0" || value == "00") return "0";
    const double number = LeadingNumber(value);
    // The value is kept as written, not as the parsed number, so anything after the leading number
    // stays in the box.
    return number > 0 && number <= limit ? std::string(value) : std::string();
}

std::string AcceptedText(const SettingsRow& row, std::string_view value) {
    switch (row.accept) {
        case SettingsAccept::Angle:
            return ZeroOrUpTo(value, 360);
        case SettingsAccept::Count:
            return ZeroOrUpTo(value, 99);
        // Radius has no zero exception: "0" is below 10 and empties the box.
        case SettingsAccept::Radius: {
            const double number = LeadingNumber(value);
            return number >= 10 && number <= 5000 ? std::string(value) : std::string();
        }
        case SettingsAccept::List: {
            const bool listed =
                std::find(row.items.begin(), row.items.end(), value) != row.items.end();
            // The match is exact, so any text not in the list, including an empty one, gets the
            // row's replacement rather than an empty string.
            return std::string(listed ? value : row.replacement);
        }
        // Check, Truth and None rows never reach here from ReadSettingsLine, which handles the
        // flags itself and rejects None rows.
        default:
            return std::string();
    }
}

}  // namespace

std::vector<std::string> SplitSettingsText(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Stopping when start reaches the end means text ending in CR LF adds no empty last line, and
    // empty text gives no lines, while an empty line between two CR LFs is kept as "".
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        // Skips both bytes of CR LF; a lone CR or LF stays inside its line.
        start = end + 2;
    }
    return lines;
}

std::optional<SettingsAssignment> ReadSettingsLine(std::size_t index, std::string_view line) {
    const auto layout = SettingsLayout();
    if (index >= layout.size()) return std::nullopt;
    // Blank and notice lines have no comma, so they never assign anything.
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view key = TrimBlanks(line.substr(0, comma));
    std::string_view value = line.substr(comma + 1);
    // Only the text up to a second comma counts: for "Text1, 45,junk" the value is " 45", trimmed
    // to "45".
    value = TrimBlanks(value.substr(0, value.find(',')));
    const SettingsRow& row = layout[index];
    // The trimmed key must equal the key of the row at this exact index.
    if (row.accept == SettingsAccept::None || row.key != key) return std::nullopt;
    SettingsAssignment assignment;
    assignment.row = &row;
    // Only the exact texts "1" and "True" set the flag; "true" or " 1x" leave it false.
    if (row.accept == SettingsAccept::Check) {
        assignment.flag = value == "1";
    } else if (row.accept == SettingsAccept::Truth) {
        assignment.flag = value == "True";
    } else {
        assignment.text = AcceptedText(row, value);
    }
    return assignment;
}

EditPanelValues ReadSettingsLines(const std::vector<std::string>& lines) {
    EditPanelValues values;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto assignment = ReadSettingsLine(i, lines[i]);
        if (!assignment) continue;
        const SettingsRow& row = *assignment->row;
        // Rows with a text accessor take the accepted text, and all other matched rows go through
        // their flag accessor.
        if (row.text != nullptr) {
            row.text(values) = assignment->text;
            continue;
        }
        // Clearing all three before setting one keeps at most one snap option selected, while a
        // "False" line changes only its own option.
        if (row.accept == SettingsAccept::Truth && assignment->flag) {
            // Option1 to Option3 form one group: selecting one deselects the others.
            values.arc.snapStart = values.arc.snapEnd = values.arc.snapCentre = false;
        }
        row.flag(values) = assignment->flag;
    }
    // Loading ends with the panel rules: the arc edit off clears Check2, and
    // Check2 off (like the arc edit's own rule) deselects the snap options.
    if (!values.switches.arc) {
        values.arc.gridSnap = false;
        values.arc.snapStart = values.arc.snapEnd = values.arc.snapCentre = false;
    }
    return values;
}

}  // namespace kelo
