#pragma once

#include <string>
#include <vector>

namespace kelo::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Where the program's standard output goes.
struct OutputTarget {
    enum class Kind {
        kCollected,   // a pipe, read into ProcessResult::out
        kFile,        // an existing file or device, opened for writing
        kClosed,      // no standard output at all
        kReaderGone,  // a pipe whose reader has closed it
    };
    Kind kind = Kind::kCollected;
    std::string path;  // kFile
};

// Runs a program with the given arguments, feeds `input` to its standard
// input and collects standard output, standard error and the exit status
// (on POSIX 128 + the signal for a program ended by a signal).
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input, const OutputTarget& output = {});

// kelo-cli of this build.
ProcessResult RunCli(const std::vector<std::string>& args, const std::string& input = "",
                     const OutputTarget& output = {});

}  // namespace kelo::test
