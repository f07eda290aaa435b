#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelo::cli {

// A usage error: written as "kelo-cli: " and the explanation, exit status 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct OptionRule {
    std::string name;  // "--factor"
    bool takesValue = false;
};

// A command line after parsing. A repeated option's last value wins; options
// may stand before or after the positionals.
struct ParsedArgs {
    std::map<std::string, std::string> values;  // options with a value
    std::set<std::string> flags;                // options without a value
    std::vector<std::string> positionals;       // FILE ("-" included), SHAPE
    std::string encoding = "utf-8";             // --encoding
    bool help = false;                          // --help / -h

    [[nodiscard]] bool Has(const std::string& name) const {
        return values.count(name) != 0 || flags.count(name) != 0;
    }
    [[nodiscard]] std::optional<std::string> Value(const std::string& name) const;
};

// Parses a command's arguments against its options (the common options
// --encoding and --help are always known). Throws UsageError for an unknown
// option, a missing value, a bad encoding, or more positionals than allowed.
[[nodiscard]] ParsedArgs ParseArgs(const std::vector<std::string>& args,
                                   const std::vector<OptionRule>& options,
                                   std::size_t maxPositionals);

// True when every character of the text is an ASCII digit (the empty text too).
[[nodiscard]] bool AllDigits(const std::string& text);

}  // namespace kelo::cli
