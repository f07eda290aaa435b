// kelo-cli render: the picture of a record text as SVG.
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "render/scene.h"
#include "render/svg_writer.h"

namespace kelo::cli {
namespace {

constexpr const char* kRenderUsage =
    "Usage: kelo-cli render [--under FILE2] [--size WxH] [FILE]\n"
    "Writes a picture of the records as SVG (UTF-8) to standard output, in the\n"
    "editor's coordinates (y downwards), fitted to the size, aspect kept.\n"
    "  --under FILE2  draw FILE2's records faintly beneath (the text before an edit)\n"
    "  --size WxH     the picture's size in pixels, 1 to 20000 each (default 800x600)\n"
    "  --encoding utf-8|cp932  how FILE and FILE2 are read\n"
    "Lines that cannot be drawn are skipped: \"kelo-cli: N lines not drawn\".\n"
    "Exit: 0 the picture (an empty text gives an empty picture), 2 usage error,\n"
    "      5 not written in full.\n";

// "WxH" with whole numbers from 1 to kMaxSvgSide.
render::SvgSize ParseSize(const std::string& text) {
    const std::size_t x = text.find('x');
    const auto side = [&](const std::string& digits) {
        // A side must be 1 to 5 digits and at most kMaxSvgSide; five digits keep stoi from
        // overflowing, and 0 marks a bad side, so "0x600" is refused like "abc".
        if (digits.empty() || digits.size() > 5 || !AllDigits(digits)) return 0;
        const int value = std::stoi(digits);
        return value <= render::kMaxSvgSide ? value : 0;
    };
    // The text is split at its first 'x': "800x600" gives 800 and 600, while "800x" and "1x2x3"
    // fail because a side is empty or holds another 'x'.
    if (x != std::string::npos) {
        const int width = side(text.substr(0, x));
        const int height = side(text.substr(x + 1));
        if (width > 0 && height > 0) return {width, height};
    }
    throw UsageError("--size needs WxH, W and H whole numbers from 1 to " +
                     std::to_string(render::kMaxSvgSide) + " (got '" + text + "')");
}

}  // namespace

int RunRenderCommand(const std::vector<std::string>& args, const CliStreams& streams) {
    const ParsedArgs parsed = ParseArgs(args, {{"--under", true}, {"--size", true}}, 1);
    if (parsed.help) {
        WriteUsage(kRenderUsage, streams);
        return kExitOk;
    }
    // Without --size the SvgSize default is used; when Has is true Value holds, since --size
    // always takes a value.
    const render::SvgSize size =
        parsed.Has("--size") ? ParseSize(*parsed.Value("--size")) : render::SvgSize{};
    const bool fileIsStdin = parsed.positionals.empty() || parsed.positionals.back() == "-";

    std::optional<render::Scene> under;
    if (const auto underFile = parsed.Value("--under")) {
        // Standard input can be read only once, so FILE2 may be "-" only when FILE names a file.
        if (*underFile == "-" && fileIsStdin) {
            throw UsageError("--under - needs FILE: both cannot be standard input");
        }
        // A copy of the arguments with FILE2 as its only positional reads FILE2 through
        // ReadInputText with the same --encoding.
        ParsedArgs underArgs = parsed;
        underArgs.positionals = {*underFile};
        under = render::BuildScene(ReadInputText(underArgs, streams).View());
    }
    const render::Scene scene = render::BuildScene(ReadInputText(parsed, streams).View());

    // The picture goes out before the notice, the skipped lines of both scenes are counted, and
    // the notice leaves the exit status at 0.
    const std::string svg = render::WriteSvg(scene, under ? &*under : nullptr, size);
    WriteUtf8Output(svg, streams);
    const std::size_t skipped = scene.skipped + (under ? under->skipped : 0);
    if (skipped > 0) {
        WriteUsageError(std::to_string(skipped) + " lines not drawn", streams);
    }
    return kExitOk;
}

}  // namespace kelo::cli
