#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "edit/command_outcome.h"
#include "edit/waveform_panel.h"

namespace kelo {

// Messages of the generators that trap their own failures.
inline constexpr std::string_view kSineFailureMessage = "SinData Err";
inline constexpr std::string_view kSquareFailureMessage = "PalData Err";
inline constexpr std::string_view kEllipseFailureMessage = "DaeData Err";

// One run of a generator: the panel's boxes (rewritten in place), every write
// made to a box, the output record text and the messages to show.
struct ShapeRun {
    WaveformPanelValues boxes;
    bool editHiddenMode = false;
    std::vector<BoxRewrite> rewrites;
    std::string output;
    std::vector<std::string> messages;

    // Writes a box's text and records the write.
    void WriteBox(WaveformBox box, std::string text);
};

// What the edit dialog must do after GenerateShape: the clipboard text and
// messages, and the box writes to apply, in order.
struct ShapeOutcome : CommandOutcome {
    std::vector<BoxRewrite> rewrites;
};

// Runs the generator of the selected shape on the panel's boxes. The output
// (Line records, each ended by LF) goes to the clipboard when it is not empty.
// The polygon's failures are not trapped and give "  Command1 Err".
[[nodiscard]] ShapeOutcome GenerateShape(const WaveformPanelValues& panel, bool editHiddenMode);

// The generators. Each sets run.output to its records. The sine, square and
// ellipse generators trap their failures (message, empty output);
// GeneratePolygon throws StepFailure.
void GenerateSineWave(ShapeRun& run);
void GenerateSquareWave(ShapeRun& run);
void GenerateEllipse(ShapeRun& run);
void GeneratePolygon(ShapeRun& run);

}  // namespace kelo
