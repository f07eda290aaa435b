#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/failure.h"
#include "record/text.h"

namespace kelo {

// The record text cut into lines, indexed from 0; each text edit rewrites it
// in place. An entry that is exactly one LF marks a line that the closing
// compaction removes.
using RecordLineList = std::vector<std::string>;

// What a text edit reports: its failure message, or nothing when it ran to
// the end.
using EditFailure = std::optional<std::string_view>;

// Removes every entry that is exactly one LF, keeps the order of the others
// and trims each remaining entry of blanks; empty entries stay.
void CompactRecordLines(RecordLineList& lines);

// Runs `body` and turns a StepFailure thrown by it into `message`. The edits
// wrap their loop over the records in it: a failure stops at the current
// record and the edit returns normally.
template <typename Body>
[[nodiscard]] EditFailure TrapStepFailure(std::string_view message, Body&& body) {
    try {
        body();
    } catch (const StepFailure&) {
        return message;
    }
    return std::nullopt;
}

// Trims `line` of blanks, then replaces it with `rewrite(trimmed line)`. When
// the rewrite throws, the line keeps its trimming and nothing else.
template <typename Rewrite>
void RewriteTrimmed(std::string& line, Rewrite&& rewrite) {
    line = std::string(TrimBlanks(line));
    line = rewrite(static_cast<const std::string&>(line));
}

// Part-block tracking of the line end-point edit and the line kind
// conversion: a Part line sets `insidePart`, a PartEnd line clears it. True
// for a Line record met while outside every part block.
[[nodiscard]] bool IsLineOutsideParts(std::string_view line, bool& insidePart);

}  // namespace kelo
