/*
 * Runs the shape generator that the waveform panel's shape choice selects. The generator works on
 * one ShapeRun that holds the panel values and collects output, messages and rewrites, and these
 * are moved into the returned ShapeOutcome. A StepFailure from a generator is reported as the edit
 * command's failure message instead of being thrown on.
 */
#include "edit/command_outcome.h"
#include "edit/shapes.h"
#include "record/failure.h"

namespace kelo {

ShapeOutcome GenerateShape(const WaveformPanelValues& panel, bool editHiddenMode) {
    ShapeRun run;
    run.boxes = panel;
    run.editHiddenMode = editHiddenMode;
    ShapeOutcome outcome;
    try {
        switch (panel.shape) {
            case ShapeChoice::Sine:
                GenerateSineWave(run);
                break;
            case ShapeChoice::Square:
                GenerateSquareWave(run);
                break;
            case ShapeChoice::Ellipse:
                GenerateEllipse(run);
                break;
            case ShapeChoice::Inscribed:
            // Both polygon choices share one generator; run.boxes still carries which of the two
            // was chosen.
            case ShapeChoice::Circumscribed:
                GeneratePolygon(run);
                break;
            case ShapeChoice::None:
                break;
        }
        // An empty output, as with ShapeChoice::None, leaves clipboardText unset.
        if (!run.output.empty()) outcome.clipboardText = std::move(run.output);
    } catch (const StepFailure&) {
        // The polygon traps nothing: the edit command's message.
        run.messages.emplace_back(kCommandFailureMessage);
    }
    // Messages and rewrites gathered before a failure are kept, along with the failure message.
    outcome.messages = std::move(run.messages);
    outcome.rewrites = std::move(run.rewrites);
    return outcome;
}

}  // namespace kelo
