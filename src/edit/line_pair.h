#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edit/command_outcome.h"
#include "edit/line_operations.h"
#include "record/failure.h"

namespace kelo {

// The two Line records that connect and join work on, each split at every
// single blank (two blanks in a row give an empty field).
struct LinePair {
    std::string firstRecord;
    std::vector<std::string> first;
    std::vector<std::string> second;
};

// The steps that connect and join share: nothing when the text holds fewer
// than two Line records; `tooMany` set when it holds three or more. Throws
// StepFailure when a Line record has no LF after it.
struct LinePairSearch {
    std::optional<LinePair> pair;
    bool tooMany = false;
};
[[nodiscard]] LinePairSearch FindLinePair(std::string_view clipboardText);

// The common course of connect and join: find the two Line records and
// hand them to `operate`, which returns the text for the clipboard (or
// nothing); three or more records give their message, and a failure (which
// neither operation traps) gives the edit command's, with nothing written.
template <typename Operate>
[[nodiscard]] CommandOutcome OperateOnLinePair(std::string_view clipboardText, Operate&& operate) {
    CommandOutcome outcome;
    try {
        LinePairSearch search = FindLinePair(clipboardText);
        if (search.tooMany) {
            outcome.messages.emplace_back(kTooManyLinesMessage);
        } else if (search.pair) {
            outcome.clipboardText = operate(*search.pair);
        }
    } catch (const StepFailure&) {
        outcome.clipboardText.reset();
        outcome.messages.emplace_back(kCommandFailureMessage);
    }
    return outcome;
}

// The record split at every single blank.
[[nodiscard]] std::vector<std::string> SplitAtEachBlank(std::string_view record);

// Whether the text holds a line that begins, after its blanks, with "Line ".
[[nodiscard]] bool HoldsLineRecord(std::string_view text);

}  // namespace kelo
