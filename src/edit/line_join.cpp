#include "edit/end_pairs.h"
#include "edit/line_operations.h"
#include "edit/line_pair.h"
#include "record/failure.h"
#include "record/fields.h"
#include "record/numbers.h"

namespace kelo {

namespace {

// A coordinate of the first line moved by `offset`, written as a number.
std::string Shifted(const std::string& field, int offset) {
    return NumberText(LeadingNumber(field) + static_cast<double>(offset));
}

// The first line unchanged and the second moved onto the first checked end
// pair, or nothing when no pair is checked.
std::optional<std::string> JoinPair(const LinePair& lines, const LinePanelValues& panel) {
    const auto& b = lines.second;
    const int e = ToInt16(LeadingNumber(FieldAt(b, 1)) - LeadingNumber(FieldAt(b, 3)));
    const int g = ToInt16(LeadingNumber(FieldAt(b, 2)) - LeadingNumber(FieldAt(b, 4)));

    const auto checked = CheckedEndPairs(panel);
    std::size_t chosen = 0;
    while (chosen < checked.size() && !checked[chosen]) ++chosen;
    if (chosen == checked.size()) return std::nullopt;

    const EndPair pair = kEndPairs[chosen];
    const std::string& ax = FieldAt(lines.first, pair.firstX);
    const std::string& ay = FieldAt(lines.first, pair.firstX + 1);
    // The moved line keeps its extent (e, g) from its end to its start.
    std::string startX, startY, endX, endY;
    if (pair.secondX == 1) {
        startX = ax;
        startY = ay;
        endX = Shifted(ax, -e);
        endY = Shifted(ay, -g);
    } else {
        startX = Shifted(ax, e);
        startY = Shifted(ay, g);
        endX = ax;
        endY = ay;
    }

    std::string output = lines.firstRecord;
    output += "\nLine ";
    output += startX + ' ' + startY + ' ' + endX + ' ' + endY;
    for (std::size_t index = 5; index <= 8; ++index) {
        output += ' ';
        output += FieldAt(b, index);
    }
    output += '\n';
    return output;
}

}  // namespace

CommandOutcome JoinLines(std::string_view clipboardText, const LinePanelValues& panel) {
    return OperateOnLinePair(clipboardText,
                             [&panel](LinePair& lines) { return JoinPair(lines, panel); });
}

CommandOutcome RunLineOperation(std::string_view clipboardText, const LinePanelValues& panel) {
    CommandOutcome outcome;
    if (panel.option9) outcome = ConnectLines(clipboardText, panel);
    const bool failed =
        !outcome.messages.empty() && outcome.messages.back() == kCommandFailureMessage;
    if (panel.option10 && !failed) {
        // Join reads the clipboard as connect left it.
        const std::string current = outcome.clipboardText.value_or(std::string(clipboardText));
        CommandOutcome joined = JoinLines(current, panel);
        outcome.messages.insert(outcome.messages.end(), joined.messages.begin(),
                                joined.messages.end());
        if (joined.clipboardText) outcome.clipboardText = std::move(joined.clipboardText);
    }
    return outcome;
}

}  // namespace kelo
