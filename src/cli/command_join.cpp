#include "cli/commands.h"

namespace kelo::cli {

int RunJoinCommand(const std::vector<std::string>& /*args*/, const CliStreams& /*streams*/) {
    throw UsageError("the join command is not available yet");
}

}  // namespace kelo::cli
