#include "cli/commands.h"

namespace kelo::cli {

int RunListCommand(const std::vector<std::string>& /*args*/, const CliStreams& /*streams*/) {
    throw UsageError("the list command is not available yet");
}

}  // namespace kelo::cli
