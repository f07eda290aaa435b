// kelo-cli edit: the edit dialog's text-edit mode on a text.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "cli/commands.h"
#include "cli/edit_options.h"
#include "codepage/codepage.h"
#include "edit/text_edit_run.h"
#include "platform/os/system_io.h"
#include "settings/settings_reader.h"

namespace kelo::cli {
namespace {

constexpr const char* kEditUsage =
    "Usage: kelo-cli edit [options] [FILE]\n"
    "Runs the edit dialog's checked text edits, in their fixed order, on the text.\n"
    "  --settings FILE        start from the dialog's settings file (code page 932)\n"
    "  --common               common edit: --dx D, --dy D (+5 ... -5), --strip-fonts\n"
    "  --arc                  arc edit: --arc-start A, --arc-end A (0 to 360),\n"
    "                         --arc-radius R (10 to 5000), --arc-style solid|dotted|dashed|\n"
    "                         dash-dot|dash-dot-dot|fill|no-fill, --arc-start-arrow yes|no,\n"
    "                         --arc-end-arrow yes|no, --arc-snap start|end|centre\n"
    "  --display              display edit: --ref-h left|centre|right, --ref-v top|middle|bottom,\n"
    "                         --ref-rot 0|90|180|270, --ref-grid; the same for --val-*, --name-*\n"
    "  --line-ends            line end-point edit: --start-grid, --start-dx T, --start-dy T,\n"
    "                         --end-grid, --end-dx T, --end-dy T\n"
    "  --elements             element count edit: --count N, --total N (up to 2 digits)\n"
    "  --line-kind            line kind conversion: --line-to wire|bus, --wire-to line|bus,\n"
    "                         --bus-to wire|line\n"
    "  --encoding utf-8|cp932\n"
    "Any option of a panel switches its edit on.\n"
    "Exit: 0 edited, 1 refused, 2 usage error, 3 edited with edit failures, 4 no input text,\n"
    "      5 not written in full.\n";

// The dialog's controls after LoadSettings has read the file. Nothing is
// ever written to the file.
EditPanelValues ReadSettingsFile(const std::string& path) {
    // The file is read whole in binary, 16 KiB at a time, and decoded from cp932 before its lines
    // are read as settings.
    const system::FileHandle file = system::OpenFile(path, "rb");
    if (!file) throw UsageError("cannot open settings " + path + ": " + std::strerror(errno));
    std::string bytes;
    char buffer[1 << 14];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, n);
    if (std::ferror(file.get())) throw UsageError("cannot read settings " + path);
    auto decoded = Cp932ToUtf8(bytes);
    if (const auto* error = std::get_if<DecodeError>(&decoded)) {
        throw UsageError("settings " + path + " is not valid cp932 at byte offset " +
                         std::to_string(error->offset));
    }
    return ReadSettingsLines(SplitSettingsText(std::get<std::string>(decoded)));
}

// True when at least one of the six text edits is on, whether through the settings file or through
// an option of its panel.
bool AnyEditOn(const TextEditSwitches& on) {
    return on.common || on.arc || on.display || on.lineEnds || on.elements || on.lineKind;
}

}  // namespace

int RunEditCommand(const std::vector<std::string>& args, const CliStreams& streams) {
    const ParsedArgs parsed = ParseArgs(args, EditOptionRules(), 1);
    if (parsed.help) {
        WriteUsage(kEditUsage, streams);
        return kExitOk;
    }
    EditPanelValues values;
    // The settings file is read first and the options are applied over it, so an option overrides
    // the file's value.
    if (const auto path = parsed.Value("--settings")) values = ReadSettingsFile(*path);
    ApplyEditOptions(parsed, values);
    // Checked before the input is read, so a run with nothing to do consumes no input.
    if (!AnyEditOn(values.switches)) {
        throw UsageError("no text edit switched on (try kelo-cli edit --help)");
    }
    const std::string input = ReadInput(parsed, streams);
    // Empty input gives exit 4 without running any edit.
    if (input.empty()) return kExitNothingToDo;

    const TextEditRunResult result = RunTextEdits(input, values);
    // Messages are written before the refusal check, so a refused run still explains itself on
    // standard error, and it writes no result.
    WriteMessages(result.messages, streams);
    if (result.refused) return kExitRefused;
    WriteResult(result.text, parsed, streams);
    // Edits that ran but left messages still write their result: two failed edits give two lines
    // on standard error and exit 3.
    return result.messages.empty() ? kExitOk : kExitEditFailures;
}

}  // namespace kelo::cli
