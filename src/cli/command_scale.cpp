#include "cli/commands.h"

namespace kelo::cli {

int RunScaleCommand(const std::vector<std::string>& /*args*/, const CliStreams& /*streams*/) {
    throw UsageError("the scale command is not available yet");
}

}  // namespace kelo::cli
