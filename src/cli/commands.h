#pragma once

#include <string>
#include <vector>

#include "cli/cli_io.h"

namespace kelo::cli {

// Each command takes its arguments (after the command word) and returns the
// exit status. Usage errors are thrown as UsageError and reported by main.
int RunScaleCommand(const std::vector<std::string>& args, const CliStreams& streams);
int RunEditCommand(const std::vector<std::string>& args, const CliStreams& streams);
int RunConnectCommand(const std::vector<std::string>& args, const CliStreams& streams);
int RunJoinCommand(const std::vector<std::string>& args, const CliStreams& streams);
int RunListCommand(const std::vector<std::string>& args, const CliStreams& streams);
int RunShapeCommand(const std::vector<std::string>& args, const CliStreams& streams);
int RunRenderCommand(const std::vector<std::string>& args, const CliStreams& streams);

// Writes a command's usage text to standard output.
void WriteUsage(const std::string& text, const CliStreams& streams);

}  // namespace kelo::cli
