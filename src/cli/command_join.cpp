// kelo-cli join: the line panel's "接合" on a text.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/line_command.h"
#include "edit/line_operations.h"

namespace kelo::cli {
namespace {

constexpr const char* kJoinUsage =
    "Usage: kelo-cli join --pair PAIR [FILE]\n"
    "Moves the second of two Line records in parallel so that its end meets the first's.\n"
    "  --pair PAIR     ss, se, es or ee (s start, e end; first letter the first line,\n"
    "                  second letter the second)\n"
    "  --encoding utf-8|cp932\n"
    "Exit: 0 joined, 1 refused, 2 usage error, 4 nothing to join,\n"
    "      5 not written in full.\n";

}  // namespace

int RunJoinCommand(const std::vector<std::string>& args, const CliStreams& streams) {
    const ParsedArgs parsed = ParseArgs(args, {{"--pair", true}}, 1);
    if (parsed.help) {
        WriteUsage(kJoinUsage, streams);
        return kExitOk;
    }
    LinePanelValues panel;
    // Only --pair checks an end-pair box; without it no box is checked and JoinLines gets the
    // panel as it is.
    panel.option10 = true;
    if (const auto pair = parsed.Value("--pair")) CheckEndPair(panel, *pair, "--pair");
    const std::string input = ReadInput(parsed, streams);
    // Empty input gives exit 4 before JoinLines runs; the status FinishOutcome returns is the
    // command's exit status.
    if (input.empty()) return kExitNothingToDo;
    return FinishOutcome(JoinLines(input, panel), parsed, streams);
}

}  // namespace kelo::cli
