/*
 * Runs the text-edit mode of the edit command on a clipboard text. The text is normalized and
 * refused unless it then holds an LF, then cut into lines and passed through each switched-on edit
 * in a fixed order. The lines are then joined with CR LF and normalized again. A failing edit only
 * adds its message, while any std::exception ends the run as a refusal.
 */
#include "edit/text_edit_run.h"

#include <exception>

#include "edit/arc_edit.h"
#include "edit/common_edit.h"
#include "edit/display_edit.h"
#include "edit/edit_messages.h"
#include "edit/element_count_edit.h"
#include "edit/line_end_point_edit.h"
#include "edit/line_kind_conversion.h"
#include "record/normalize.h"
#include "record/text.h"

namespace kelo {
namespace {

// A refused result carries no text, and the command failure message always comes last, after the
// messages given.
TextEditRunResult Refusal(std::vector<std::string> messages) {
    messages.emplace_back(kCommandFailureMessage);
    return {true, std::string(), std::move(messages)};
}

void ApplyCheckedEdits(RecordLineList& lines, const EditPanelValues& values,
                       std::vector<std::string>& messages) {
    // An empty failure means the edit succeeded and adds nothing.
    const auto report = [&](const EditFailure& failure) {
        if (failure) messages.emplace_back(*failure);
    };
    const TextEditSwitches& on = values.switches;
    if (on.common) report(ApplyCommonEdit(lines, values.common));
    if (on.arc) report(ApplyArcEdit(lines, values.arc));
    if (on.display) report(ApplyDisplayEdit(lines, values.display));
    if (on.lineEnds) report(ApplyLineEndPointEdit(lines, values.lineEnds));
    if (on.elements) report(ApplyElementCountEdit(lines, values.elements));
    if (on.lineKind) report(ApplyLineKindConversion(lines, values.lineKind));
}

}  // namespace

TextEditRunResult RunTextEdits(std::string_view clipboardText, const EditPanelValues& values) {
    std::vector<std::string> messages;
    try {
        // Each stage lets go of the one before it, so the largest texts are
        // held about twice at most.
        std::string joined;
        {
            RecordLineList lines;
            {
                const std::string working = NormalizeRecordText(clipboardText);
                // A text with no LF after normalization is refused with only the no-line-feed
                // message, before any edit runs.
                if (working.find('\n') == std::string::npos) {
                    return Refusal({std::string(kNoLineFeedMessage)});
                }
                lines = RecordLineList::CutAtLineFeeds(working);
            }
            ApplyCheckedEdits(lines, values, messages);
            joined = lines.Join("\r\n");
        }
        return {false, NormalizeRecordText(joined), std::move(messages)};
    } catch (const std::exception&) {
        // A failure of the command's own steps: its one trap.
        return Refusal(std::move(messages));
    }
}

}  // namespace kelo
