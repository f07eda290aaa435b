#pragma once

#include <optional>

namespace kelo::app {

// kelo's own options that only inform, "--help" and "--version", answered on
// standard output before anything needs a display. Gives the exit status when
// the first argument is one of them, and nothing otherwise: the program then
// starts (Qt takes its own options, such as -platform).
[[nodiscard]] std::optional<int> AnswerInformationOptions(int argc, const char* const* argv);

}  // namespace kelo::app
