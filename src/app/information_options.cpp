/*
 * Answers --help or -h with the usage text, and --version with "kelo " and the program version.
 * Only the first argument is looked at, so "kelo -platform xcb --help" starts the program.
 */
#include "app/information_options.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "version.h"

namespace kelo::app {
namespace {

constexpr std::string_view kUsage =
    "Usage: kelo [--help | --version]\n"
    "\n"
    "Kelo rewrites the schematic record text that an editor put on the\n"
    "clipboard (scale, edits, shapes) and puts it back; its windows need an X\n"
    "display. kelo-cli does the same on files and pipes without one\n"
    "(kelo-cli --help). Manual: man kelo.\n";

int Write(std::string_view text) {
    // Status 1 when fewer bytes were written than asked or the flush fails, 0 otherwise; the flush
    // makes a buffered failure count before the status is returned.
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, const char* const* argv) {
    if (argc < 2) return std::nullopt;
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h") return Write(kUsage);
    if (first == "--version") {
        return Write(std::string("kelo ") + kProgramVersion + "\n");
    }
    return std::nullopt;
}

}  // namespace kelo::app
