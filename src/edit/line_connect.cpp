/*
 * Builds Line records that connect an end of one Line record on the clipboard to an end of
 * another. ConnectLines hands ConnectPair to OperateOnLinePair, which finds and splits the two
 * records. ConnectPair first makes the first line's fields 5 and 6 agree for the output. It then
 * writes either one record for the end pair with the shortest distance, or one record for each
 * checked pair whose ends differ. A StepFailure thrown while measuring is turned by
 * OperateOnLinePair into the command failure message.
 */
#include <cmath>

#include "edit/end_pairs.h"
#include "edit/line_operations.h"
#include "edit/line_pair.h"
#include "record/failure.h"
#include "record/fields.h"
#include "record/numbers.h"

namespace kelo {

namespace {

// "Line", the chosen ends as text, the first line's attributes and no arrows.
void AppendConnectingRecord(std::string& output, const LinePair& lines, EndPair pair) {
    output += "Line ";
    output += FieldAt(lines.first, pair.firstX);
    output += ' ';
    output += FieldAt(lines.first, pair.firstX + 1);
    output += ' ';
    output += FieldAt(lines.second, pair.secondX);
    output += ' ';
    output += FieldAt(lines.second, pair.secondX + 1);
    output += ' ';
    // These are the first line's fields 5 and 6, after ConnectPair may have replaced them with "8"
    // and "1"; the trailing "0 0" writes no arrows.
    output += FieldAt(lines.first, 5);
    output += ' ';
    output += FieldAt(lines.first, 6);
    output += " 0 0\n";
}

// A coordinate field as connect reads it; an infinite value cannot be measured.
double Coordinate(const std::vector<std::string>& fields, std::size_t index) {
    // Any non-finite value throws, which includes NaN as well as infinity.
    const double value = LeadingNumber(FieldAt(fields, index));
    if (!std::isfinite(value)) throw StepFailure("coordinate out of range");
    return value;
}

// The distance between two ends, stored in single precision.
float EndDistance(const LinePair& lines, EndPair pair) {
    const double dx = Coordinate(lines.first, pair.firstX) - Coordinate(lines.second, pair.secondX);
    const double dy =
        Coordinate(lines.first, pair.firstX + 1) - Coordinate(lines.second, pair.secondX + 1);
    // A distance that is finite as a double can still overflow a float, for example when dx is
    // 1e39. That case throws, and ties are compared in float precision.
    const float distance = ToSingle(std::sqrt(dx * dx + dy * dy));
    if (!std::isfinite(distance)) throw StepFailure("distance overflow");
    return distance;
}

// The connecting records, or nothing when no record is produced.
std::optional<std::string> ConnectPair(LinePair& lines, const LinePanelValues& panel) {
    // When the two lines disagree on field 5 or on field 6, the connecting records use "8" or "1"
    // for that field instead of the first line's value.
    if (FieldAt(lines.second, 5) != FieldAt(lines.first, 5)) FieldAt(lines.first, 5) = "8";
    if (FieldAt(lines.second, 6) != FieldAt(lines.first, 6)) FieldAt(lines.first, 6) = "1";

    std::string output;
    if (panel.check18) {
        std::size_t chosen = 0;
        // The strict comparison below keeps the earliest pair on ties. For example, distances 5,
        // 3, 3 and 7 choose index 1.
        float shortest = EndDistance(lines, kEndPairs[0]);
        for (std::size_t i = 1; i < kEndPairs.size(); ++i) {
            const float distance = EndDistance(lines, kEndPairs[i]);
            if (distance < shortest) {
                shortest = distance;
                chosen = i;
            }
        }
        // A zero distance means the lines already meet at some pair of ends, so nothing is written
        // for the clipboard.
        if (shortest == 0.0F) return std::nullopt;
        AppendConnectingRecord(output, lines, kEndPairs[chosen]);
        return output;
    }
    const auto checked = CheckedEndPairs(panel);
    for (std::size_t i = 0; i < kEndPairs.size(); ++i) {
        if (!checked[i]) continue;
        const EndPair pair = kEndPairs[i];
        // The ends are compared as text, so "100" and "100.0" count as different points and still
        // produce a record.
        const bool differ =
            FieldAt(lines.first, pair.firstX) != FieldAt(lines.second, pair.secondX) ||
            FieldAt(lines.first, pair.firstX + 1) != FieldAt(lines.second, pair.secondX + 1);
        if (differ) AppendConnectingRecord(output, lines, pair);
    }
    // No pair is checked, or every checked pair already meets.
    if (output.empty()) return std::nullopt;
    return output;
}

}  // namespace

// The lambda holds panel by reference, which is valid because it is only called during this call.
CommandOutcome ConnectLines(std::string_view clipboardText, const LinePanelValues& panel) {
    return OperateOnLinePair(clipboardText,
                             [&panel](LinePair& lines) { return ConnectPair(lines, panel); });
}

}  // namespace kelo
