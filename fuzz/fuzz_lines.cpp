// Connect (or, with KELO_FUZZ_JOIN, join) on a clipboard text, the end pairs
// drawn from the input. A failure never comes with a text to write.
#include <cstdlib>
#include <string>

#include "edit/line_operations.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelo::fuzz::FuzzInput input(data, size);
    kelo::LinePanelValues panel;
    panel.check14 = input.Flag();
    panel.check15 = input.Flag();
    panel.check16 = input.Flag();
    panel.check17 = input.Flag();
    panel.check18 = input.Flag();
#if KELO_FUZZ_JOIN
    panel.option10 = true;
    const kelo::CommandOutcome outcome = kelo::JoinLines(input.Rest(), panel);
#else
    panel.option9 = true;
    const kelo::CommandOutcome outcome = kelo::ConnectLines(input.Rest(), panel);
#endif
    for (const std::string& message : outcome.messages) {
        const bool failure =
            message == kelo::kCommandFailureMessage || message == kelo::kTooManyLinesMessage;
        if (!failure) std::abort();
        if (outcome.clipboardText) std::abort();
    }
    return 0;
}
