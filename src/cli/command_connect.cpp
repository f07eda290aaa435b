// kelo-cli connect: the line panel's "連結" on a text.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/line_command.h"
#include "edit/line_operations.h"

namespace kelo::cli {
namespace {

constexpr const char* kConnectUsage =
    "Usage: kelo-cli connect [--shortest | --pairs LIST] [FILE]\n"
    "Adds Line records from ends of the first of two Line records to ends of the second.\n"
    "  --shortest      the pair of ends nearest to each other (wins over --pairs)\n"
    "  --pairs LIST    comma-separated end pairs: ss, se, es, ee (s start, e end;\n"
    "                  first letter the first line, second letter the second)\n"
    "  --encoding utf-8|cp932\n"
    "Exit: 0 connected, 1 refused, 2 usage error, 4 nothing to connect,\n"
    "      5 not written in full.\n";

// The end-pair boxes of a comma-separated list; the empty list checks none.
void CheckEndPairs(LinePanelValues& panel, const std::string& list) {
    // An empty list checks no box; otherwise every comma-separated item, even an empty one such as
    // the one after a trailing comma, is passed to CheckEndPair.
    if (list.empty()) return;
    std::size_t start = 0;
    while (true) {
        // With no comma left, comma is npos and substr takes the rest: "ss,ee" passes "ss", then
        // "ee".
        const std::size_t comma = list.find(',', start);
        CheckEndPair(panel, list.substr(start, comma - start), "--pairs");
        if (comma == std::string::npos) return;
        start = comma + 1;
    }
}

}  // namespace

int RunConnectCommand(const std::vector<std::string>& args, const CliStreams& streams) {
    const ParsedArgs parsed = ParseArgs(args, {{"--shortest", false}, {"--pairs", true}}, 1);
    if (parsed.help) {
        WriteUsage(kConnectUsage, streams);
        return kExitOk;
    }
    LinePanelValues panel;
    panel.option9 = true;
    // --shortest checks check18, which the usage says wins over --pairs; the pair boxes may still
    // be checked beside it.
    panel.check18 = parsed.Has("--shortest");
    if (const auto list = parsed.Value("--pairs")) CheckEndPairs(panel, *list);
    const std::string input = ReadInput(parsed, streams);
    // Empty input gives exit 4 before ConnectLines runs.
    if (input.empty()) return kExitNothingToDo;
    return FinishOutcome(ConnectLines(input, panel), parsed, streams);
}

}  // namespace kelo::cli
