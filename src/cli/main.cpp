/*
 * Entry point of kelo-cli. It prepares the standard streams, takes the program arguments and hands
 * everything after the first one to the command that the first one names. It turns the exceptions
 * that escape into exit statuses: a usage error gives 2, a result that could not be written gives
 * 5, and any other std::exception gives 1.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "platform/os/system_io.h"
#include "version.h"

namespace {

using kelo::cli::CliStreams;

constexpr std::string_view kUsage =
    "Usage:\n"
    "  kelo-cli scale   [scale options]   [FILE]\n"
    "  kelo-cli edit    [edit options]    [FILE]\n"
    "  kelo-cli connect [connect options] [FILE]\n"
    "  kelo-cli join    --pair PAIR       [FILE]\n"
    "  kelo-cli list                      [FILE]\n"
    "  kelo-cli shape   SHAPE [shape options]\n"
    "  kelo-cli render  [--under FILE2] [--size WxH] [FILE]\n"
    "  kelo-cli --help | COMMAND --help | --version\n"
    "\n"
    "FILE is a record text; without FILE, or with -, standard input is read.\n"
    "Common options: --encoding utf-8|cp932, --help.\n";

// Binds a command word to the function that runs it; every run function takes the arguments after
// the command word.
struct Command {
    std::string_view name;
    int (*run)(const std::vector<std::string>&, const CliStreams&);
};

constexpr Command kCommands[] = {
    {"scale", &kelo::cli::RunScaleCommand},     {"edit", &kelo::cli::RunEditCommand},
    {"connect", &kelo::cli::RunConnectCommand}, {"join", &kelo::cli::RunJoinCommand},
    {"list", &kelo::cli::RunListCommand},       {"shape", &kelo::cli::RunShapeCommand},
    {"render", &kelo::cli::RunRenderCommand},
};

// Runs the command named first; usage errors are thrown.
int RunCommand(const std::vector<std::string>& all, const CliStreams& streams) {
    if (all.empty()) throw kelo::cli::UsageError("no command given (try kelo-cli --help)");
    const std::string& first = all.front();
    // Help and version are checked before the command table, so they work only as the very first
    // argument; `kelo-cli shape --help` reaches the shape command.
    if (first == "--help" || first == "-h") {
        kelo::cli::WriteUsage(std::string(kUsage), streams);
        return kelo::cli::kExitOk;
    }
    if (first == "--version") {
        kelo::cli::WriteUsage(std::string("kelo-cli ") + kelo::kProgramVersion + "\n", streams);
        return kelo::cli::kExitOk;
    }
    for (const Command& command : kCommands) {
        if (command.name == first) {
            // The command word is dropped, so each command sees only its own arguments.
            return command.run(std::vector<std::string>(all.begin() + 1, all.end()), streams);
        }
    }
    throw kelo::cli::UsageError("unknown command '" + first + "'");
}

}  // namespace

int main(int argc, char** argv) {
    // Called before any stream is used.
    kelo::system::PrepareStandardStreams();
    const CliStreams streams;
    try {
        const int status = RunCommand(kelo::system::ProgramArguments(argc, argv), streams);
        // Still inside the try, so a write failure while finishing the output is caught as
        // ResultNotWritten and gives 5 instead of the command's status.
        kelo::cli::FinishOutput();
        return status;
    } catch (const kelo::cli::ResultNotWritten& failure) {
        // When the reader of the output has gone away, nothing is reported, but the status is
        // still 5.
        if (!failure.ReaderGone()) {
            kelo::cli::WriteUsageError(std::string("cannot write the result: ") + failure.what(),
                                       streams);
        }
        return kelo::cli::kExitNotWritten;
    } catch (const kelo::cli::UsageError& error) {
        kelo::cli::WriteUsageError(error.what(), streams);
        return kelo::cli::kExitUsage;
    } catch (const std::exception& error) {
        kelo::cli::WriteUsageError(std::string("internal error: ") + error.what(), streams);
        return kelo::cli::kExitRefused;
    }
}
