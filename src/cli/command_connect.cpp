#include "cli/commands.h"

namespace kelo::cli {

int RunConnectCommand(const std::vector<std::string>& /*args*/, const CliStreams& /*streams*/) {
    throw UsageError("the connect command is not available yet");
}

}  // namespace kelo::cli
