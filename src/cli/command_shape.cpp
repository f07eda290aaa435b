// kelo-cli shape: the waveform panel's create command with one shape selected.
#include <array>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/line_command.h"
#include "edit/shapes.h"
#include "edit/waveform_checks.h"
#include "record/utf8.h"

namespace kelo::cli {
namespace {

constexpr const char* kShapeUsage =
    "Usage: kelo-cli shape SHAPE [options]\n"
    "Writes the Line records of a generated shape, as the waveform panel's create button.\n"
    "  sine           --amplitude T --period T --phase T --periods T --resolution R\n"
    "  square         --amplitude T --period T --high T --periods T\n"
    "  ellipse        --x-diameter T --y-diameter T --rotation T --resolution R\n"
    "  inscribed, circumscribed\n"
    "                 --radius T --corners T --rotation T\n"
    "  T is a box text of at most four characters (--periods: any text);\n"
    "  R is high, medium, low or 高, 中, 低. Boxes not given hold the panel's defaults.\n"
    "  --panel-limits  first apply the boxes' range checks\n"
    "  --hidden-mode   the dialog's hidden mode (moves shapes off negative coordinates)\n"
    "  --encoding utf-8|cp932\n"
    "Exit: 0 written, 1 generator failure, 2 usage error, 4 no output,\n"
    "      5 not written in full.\n";

// A shape of the command line: its option, the options that stand for its
// boxes (empty where the shape has none) and the texts its choice sets.
struct ShapeEntry {
    const char* name;
    ShapeChoice choice;
    std::array<const char*, 5> options;   // Text4, Text5, Text6, Combo25, Combo21
    std::array<const char*, 3> defaults;  // Text4, Text5, Text6
};

constexpr std::array<ShapeEntry, 5> kShapes = {{
    {"sine",
     ShapeChoice::Sine,
     {"--amplitude", "--period", "--phase", "--periods", "--resolution"},
     {"100", "200", "0"}},
    {"square",
     ShapeChoice::Square,
     {"--amplitude", "--period", "--high", "--periods", ""},
     {"100", "100", "50"}},
    {"ellipse",
     ShapeChoice::Ellipse,
     {"--x-diameter", "--y-diameter", "--rotation", "", "--resolution"},
     {"100", "50", "0"}},
    {"inscribed",
     ShapeChoice::Inscribed,
     {"--radius", "--corners", "--rotation", "", ""},
     {"200", "6", "90"}},
    {"circumscribed",
     ShapeChoice::Circumscribed,
     {"--radius", "--corners", "--rotation", "", ""},
     {"200", "6", "90"}},
}};

constexpr std::array<WaveformBox, 5> kBoxes = {WaveformBox::Text4, WaveformBox::Text5,
                                               WaveformBox::Text6, WaveformBox::Combo25,
                                               WaveformBox::Combo21};

const ShapeEntry& FindShape(const std::vector<std::string>& positionals) {
    if (positionals.empty()) {
        throw UsageError("shape needs a SHAPE: sine, square, ellipse, inscribed or circumscribed");
    }
    for (const ShapeEntry& entry : kShapes) {
        if (positionals.front() == entry.name) return entry;
    }
    throw UsageError("unknown shape '" + positionals.front() +
                     "' (sine, square, ellipse, inscribed, circumscribed)");
}

// Combo21's text for a --resolution value.
std::string ResolutionText(const std::string& value) {
    if (value == "high" || value == "高") return "高";
    if (value == "medium" || value == "中") return "中";
    if (value == "low" || value == "低") return "低";
    throw UsageError("--resolution takes high, medium, low, 高, 中 or 低, not '" + value + "'");
}

// The panel as the shape's choice and the given options leave it.
WaveformPanelValues PanelValues(const ShapeEntry& entry, const ParsedArgs& parsed) {
    WaveformPanelValues panel;
    panel.shape = entry.choice;
    panel.text4 = entry.defaults[0];
    panel.text5 = entry.defaults[1];
    panel.text6 = entry.defaults[2];
    for (const auto& [option, value] : parsed.values) {
        std::size_t index = 0;
        while (index < entry.options.size() && option != entry.options[index]) ++index;
        if (index == entry.options.size()) {
            throw UsageError("option " + option + " does not apply to " + entry.name);
        }
        const WaveformBox box = kBoxes[index];
        if (box == WaveformBox::Combo21) {
            panel.combo21 = ResolutionText(value);
        } else if (box != WaveformBox::Combo25 && CharacterCount(value) > 4) {
            throw UsageError(option + " takes at most four characters, not '" + value + "'");
        } else {
            panel.Box(box) = value;
        }
    }
    return panel;
}

}  // namespace

int RunShapeCommand(const std::vector<std::string>& args, const CliStreams& streams) {
    std::vector<OptionRule> options = {{"--panel-limits", false}, {"--hidden-mode", false}};
    for (const char* name :
         {"--amplitude", "--period", "--phase", "--periods", "--resolution", "--high",
          "--x-diameter", "--y-diameter", "--rotation", "--radius", "--corners"}) {
        options.push_back({name, true});
    }
    const ParsedArgs parsed = ParseArgs(args, options, 1);
    if (parsed.help) {
        WriteUsage(kShapeUsage, streams);
        return kExitOk;
    }
    const ShapeEntry& entry = FindShape(parsed.positionals);
    WaveformPanelValues panel = PanelValues(entry, parsed);
    if (parsed.Has("--panel-limits")) {
        for (const WaveformBox box :
             {WaveformBox::Text4, WaveformBox::Text5, WaveformBox::Text6, WaveformBox::Combo25}) {
            panel = CheckWaveformBox(std::move(panel), box);
        }
    }

    const ShapeOutcome shape = GenerateShape(panel, parsed.Has("--hidden-mode"));
    for (const BoxRewrite& rewrite : shape.rewrites) {
        const auto index = static_cast<std::size_t>(rewrite.box);
        WriteUsageError(std::string(entry.options[index]) + " set to " + rewrite.text, streams);
    }
    return FinishOutcome(shape, parsed, streams);
}

}  // namespace kelo::cli
