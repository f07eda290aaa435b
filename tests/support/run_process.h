#pragma once

#include <string>
#include <vector>

namespace kelo::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program with the given arguments, feeds `input` to its standard
// input and collects standard output, standard error and the exit status.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input);

// kelo-cli of this build.
ProcessResult RunCli(const std::vector<std::string>& args, const std::string& input = "");

}  // namespace kelo::test
