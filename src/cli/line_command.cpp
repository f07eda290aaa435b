/*
 * Shared endings for the line and shape commands: FinishOutcome turns an outcome into an exit
 * status after writing its messages, and CheckEndPair maps a pair name to one of four end-pair
 * boxes.
 */
#include "cli/line_command.h"

namespace kelo::cli {

int FinishOutcome(const CommandOutcome& outcome, const ParsedArgs& args,
                  const CliStreams& streams) {
    WriteMessages(outcome.messages, streams);
    // Messages win over a result: even when one was produced, it is not written.
    if (!outcome.messages.empty()) return kExitRefused;
    if (!outcome.clipboardText) return kExitNothingToDo;
    WriteResult(*outcome.clipboardText, args, streams);
    return kExitOk;
}

void CheckEndPair(LinePanelValues& panel, const std::string& name, const std::string& option) {
    if (name == "ss") {
        panel.check14 = true;
    } else if (name == "se") {
        panel.check15 = true;
    } else if (name == "es") {
        panel.check16 = true;
    } else if (name == "ee") {
        panel.check17 = true;
    } else {
        throw UsageError(option + " takes ss, se, es or ee, not '" + name + "'");
    }
}

}  // namespace kelo::cli
