// A result that cannot be written in full is exit 5 with the system's
// reason; a reader that closes the pipe early ends kelo-cli quietly.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <cstring>
#endif

#include "support/run_process.h"
#include "support/test_data.h"

namespace kelo::test {
namespace {

using Kind = OutputTarget::Kind;

constexpr std::string_view kNotWritten = "kelo-cli: cannot write the result: ";

// A device that takes no byte: "disk full" on every write.
#ifdef _WIN32
constexpr const char* kFullDevice = "Z:\\dev\\full";  // Wine's view of Linux's
#else
constexpr const char* kFullDevice = "/dev/full";
#endif

struct CliRun {
    std::vector<std::string> args;
    std::string input;
};

// Every command, each with an input that gives a result, and the texts
// written without one.
std::vector<CliRun> EveryCommand() {
    const std::string twoLines = "Line 0 0 10 0 8 1 0 0\nLine 20 0 30 0 8 1 0 0\n";
    return {
        {{"scale", "--factor", "2.0"}, ReadDataFile("scale_input.txt")},
        {{"edit", "--dx", "+1"}, "Junc 1 1\n"},
        {{"connect", "--shortest"}, twoLines},
        {{"join", "--pair", "es"}, twoLines},
        {{"list"}, ReadDataFile("listing_input.txt")},
        {{"shape", "sine"}, ""},
        {{"render"}, ReadDataFile("render_small.txt")},
        {{"--help"}, ""},
        {{"--version"}, ""},
        {{"scale", "--help"}, ""},
    };
}

// "kelo-cli: cannot write the result: REASON" alone on standard error.
void ExpectNotWritten(const ProcessResult& result, const std::string& reason) {
    EXPECT_EQ(result.exitCode, 5) << result.err;
    ASSERT_EQ(result.err.rfind(kNotWritten, 0), 0U) << result.err;
    const std::string told = result.err.substr(kNotWritten.size());
    EXPECT_EQ(told.find('\n'), told.size() - 1) << result.err;
    if (reason.empty()) {
        EXPECT_GT(told.size(), 1U) << result.err;  // the system's text, whatever it says
    } else {
        EXPECT_EQ(told, reason + "\n");
    }
}

TEST(WriteFailure, AFullDiskIsExitFiveWithTheSystemsReasonForEveryCommand) {
    if (!std::ofstream(kFullDevice, std::ios::app)) GTEST_SKIP() << "no " << kFullDevice;
#ifdef _WIN32
    const std::string reason;
#else
    const std::string reason = std::strerror(ENOSPC);
#endif
    for (const CliRun& run : EveryCommand()) {
        SCOPED_TRACE(run.args.front());
        // The same run to a pipe gives a result: the failure is the disk's.
        const ProcessResult piped = RunCli(run.args, run.input);
        ASSERT_EQ(piped.exitCode, 0) << piped.err;
        ASSERT_FALSE(piped.out.empty());
        ExpectNotWritten(RunCli(run.args, run.input, {Kind::kFile, kFullDevice}), reason);
    }
}

TEST(WriteFailure, AClosedStandardOutputIsExitFive) {
#ifdef _WIN32
    const std::string reason;
#else
    const std::string reason = std::strerror(EBADF);
#endif
    // From a pipe, and from a file, which then may take the free descriptor
    // of standard output.
    ExpectNotWritten(RunCli({"list"}, ReadDataFile("listing_input.txt"), {Kind::kClosed, {}}),
                     reason);
    ExpectNotWritten(RunCli({"scale", DataPath("scale_input.txt")}, "", {Kind::kClosed, {}}),
                     reason);
    // Without a result there is nothing to fail.
    const ProcessResult refused = RunCli({"connect", "--shortest"},
                                         "Line 0 0 1 1 8 1 0 0\n"
                                         "Line 2 2 3 3 8 1 0 0\nLine 4 4 5 5 8 1 0 0\n",
                                         {Kind::kClosed, {}});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "選択したラインが多い！\n");
}

TEST(WriteFailure, AReaderThatClosesThePipeEndsKeloCliQuietly) {
    // POSIX: ended by SIGPIPE as other tools are, also when the parent (as
    // this test's) ignores SIGPIPE. Windows has no such signal: exit 5.
#ifdef _WIN32
    constexpr int kStatus = 5;
#else
    constexpr int kStatus = 128 + SIGPIPE;
#endif
    for (const CliRun& run : {CliRun{{"list"}, ReadDataFile("listing_input.txt")},
                              CliRun{{"shape", "sine"}, ""}, CliRun{{"--help"}, ""}}) {
        SCOPED_TRACE(run.args.front());
        const ProcessResult result = RunCli(run.args, run.input, {Kind::kReaderGone, {}});
        EXPECT_EQ(result.exitCode, kStatus);
        EXPECT_EQ(result.err, "");
    }
}

}  // namespace
}  // namespace kelo::test
