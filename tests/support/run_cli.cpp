#include "support/run_process.h"

namespace kelo::test {

ProcessResult RunCli(const std::vector<std::string>& args, const std::string& input) {
    return RunProcess(KELO_CLI_PATH, args, input);
}

}  // namespace kelo::test
