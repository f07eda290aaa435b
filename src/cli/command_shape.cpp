#include "cli/commands.h"

namespace kelo::cli {

int RunShapeCommand(const std::vector<std::string>& /*args*/, const CliStreams& /*streams*/) {
    throw UsageError("the shape command is not available yet");
}

}  // namespace kelo::cli
