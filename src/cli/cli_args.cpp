/*
 * Parses a command's arguments in one pass. --help, -h and --encoding are known to every command;
 * other options are looked up in the command's rules and kept as values or flags; anything else, a
 * lone "-" included, is a positional up to the command's limit. The first bad argument throws
 * UsageError.
 */
#include "cli/cli_args.h"

#include <algorithm>

namespace kelo::cli {

std::optional<std::string> ParsedArgs::Value(const std::string& name) const {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::vector<OptionRule>& options,
                     std::size_t maxPositionals) {
    ParsedArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            continue;
        }
        // A lone "-" does not count as an option, so it is kept as a positional naming standard
        // input.
        const bool isOption = arg.size() > 1 && arg[0] == '-';
        if (!isOption) {
            if (parsed.positionals.size() >= maxPositionals) {
                throw UsageError("unexpected argument '" + arg + "'");
            }
            parsed.positionals.push_back(arg);
            continue;
        }
        // Takes the next argument as the value and moves i past it, so a value starting with '-'
        // is not read as an option: "--factor -1" stores "-1".
        const auto needValue = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError("option " + arg + " needs a value");
            return args[++i];
        };
        if (arg == "--encoding") {
            const std::string& value = needValue();
            if (value != "utf-8" && value != "cp932") {
                throw UsageError("--encoding takes utf-8 or cp932, not '" + value + "'");
            }
            parsed.encoding = value;
            continue;
        }
        const auto entry = std::find_if(options.begin(), options.end(),
                                        [&](const OptionRule& o) { return o.name == arg; });
        if (entry == options.end()) throw UsageError("unknown option '" + arg + "'");
        if (entry->takesValue) {
            // Plain assignment, so a repeated option keeps its last value.
            parsed.values[arg] = needValue();
        } else {
            parsed.flags.insert(arg);
        }
    }
    return parsed;
}

bool AllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace kelo::cli
