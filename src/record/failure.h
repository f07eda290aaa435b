#pragma once

#include <stdexcept>

namespace kelo {

// A failure of one step of a command: a missing field, a text that is not a
// number, a value that does not fit its integer type, a number that cannot be
// written. Core routines throw it where a step fails and catch it at the
// boundary of the command (or edit) that traps failures; it never reaches a
// window or kelo-cli.
class StepFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace kelo
