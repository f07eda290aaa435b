// kelo-cli list: the coordinate listing of a text.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "edit/listing.h"

namespace kelo::cli {
namespace {

constexpr const char* kListUsage =
    "Usage: kelo-cli list [FILE]\n"
    "Lists the coordinates and attributes of the records, one line each (CR LF),\n"
    "as the edit dialog's listing shows them.\n"
    "  --encoding utf-8|cp932\n"
    "Exit: 0 listed, 2 usage error, 5 not written in full.\n";

}  // namespace

int RunListCommand(const std::vector<std::string>& args, const CliStreams& streams) {
    const ParsedArgs parsed = ParseArgs(args, {}, 1);
    if (parsed.help) {
        WriteUsage(kListUsage, streams);
        return kExitOk;
    }
    // The input is kept without a copy; the view stays valid while input lives, which covers the
    // listing call.
    const InputText input = ReadInputText(parsed, streams);
    // Unlike the editing commands, an empty input is not exit 4: its listing is written and the
    // exit is 0.
    WriteResult(ListCoordinates(input.View()), parsed, streams);
    return kExitOk;
}

}  // namespace kelo::cli
