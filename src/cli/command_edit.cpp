#include "cli/commands.h"

namespace kelo::cli {

int RunEditCommand(const std::vector<std::string>& /*args*/, const CliStreams& /*streams*/) {
    throw UsageError("the edit command is not available yet");
}

}  // namespace kelo::cli
