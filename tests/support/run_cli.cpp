/*
 * Runs the kelo-cli binary at the path the build defines as KELO_CLI_PATH.
 */
#include "support/run_process.h"

namespace kelo::test {

ProcessResult RunCli(const std::vector<std::string>& args, const std::string& input,
                     const OutputTarget& output) {
    return RunProcess(KELO_CLI_PATH, args, input, output);
}

}  // namespace kelo::test
