// The shape generators and the waveform panel's box checks with box texts
// from the input. Every generated record is a Line with four written numbers
// and the shapes' tail; a failure never comes with a text.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "edit/shapes.h"
#include "edit/waveform_checks.h"
#include "fuzz_input.h"
#include "record/failure.h"
#include "record/numbers.h"

namespace {

// The line is printed with an explicit length because a string_view need not end with a NUL.
[[noreturn]] void Fail(std::string_view line) {
    std::fprintf(stderr, "bad record: %.*s\n", static_cast<int>(line.size()), line.data());
    std::abort();
}

void CheckRecord(std::string_view line) {
    if (!line.starts_with("Line ") || !line.ends_with(" 8 1 0 0")) Fail(line);
    std::string_view numbers = line.substr(5, line.size() - 5 - 8);
    for (int i = 0; i < 4; ++i) {
        const auto blank = numbers.find(' ');
        const std::string_view number = numbers.substr(0, blank);
        // StrictNumber throwing StepFailure means the piece is not a written number.
        try {
            (void)kelo::StrictNumber(number);
        } catch (const kelo::StepFailure&) {
            Fail(line);
        }
        // An empty piece means two blanks in a row or a blank at the start.
        if (number.empty() || number.find(' ') != std::string_view::npos) Fail(line);
        // A blank must follow each of the first three numbers and none the fourth, so there are
        // exactly four numbers.
        if ((blank == std::string_view::npos) != (i == 3)) Fail(line);
        if (blank != std::string_view::npos) numbers.remove_prefix(blank + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelo::fuzz::FuzzInput input(data, size);
    kelo::WaveformPanelValues panel;
    // One input byte modulo 6 picks one of six shapes.
    panel.shape = static_cast<kelo::ShapeChoice>(input.Byte() % 6);
    const bool hidden = input.Flag();
    const bool checkBoxes = input.Flag();
    panel.text4 = input.BoxText();
    panel.text5 = input.BoxText();
    panel.text6 = input.BoxText();
    panel.combo25 = input.BoxText();
    static constexpr std::array<std::string_view, 3> kResolutions = {"高", "中", "低"};
    // One of the three items, or a box text, chosen by one flag.
    panel.combo21 = input.ChoiceOrBox(kResolutions);
    if (checkBoxes) {
        for (const auto box : {kelo::WaveformBox::Text4, kelo::WaveformBox::Text5,
                               kelo::WaveformBox::Text6, kelo::WaveformBox::Combo25}) {
            // Each check works on the values the previous check returned, in the panel's order,
            // before the shape is made.
            panel = kelo::CheckWaveformBox(panel, box);
        }
    }
    const kelo::ShapeOutcome outcome = kelo::GenerateShape(panel, hidden);
    // A run that gives messages must not also give a text.
    if (!outcome.messages.empty() && outcome.clipboardText) std::abort();
    if (!outcome.clipboardText) return 0;
    std::string_view text = *outcome.clipboardText;
    while (!text.empty()) {
        const auto lf = text.find('\n');
        if (lf == std::string_view::npos) std::abort();  // every record ends with LF
        // Each LF-ended record is checked on its own, without its LF.
        CheckRecord(text.substr(0, lf));
        text.remove_prefix(lf + 1);
    }
    return 0;
}
