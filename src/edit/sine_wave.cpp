/*
 * Samples a sine wave from the panel's amplitude, period, phase and period count into Line records
 * from x 2000. The period count is clamped so the wave spans 10 to 23000 units, and any correction
 * is written back to its box. In hidden mode the base y is raised first so that the lowest sample
 * stays at or above zero. GenerateSineWave traps failures as the sine message with empty output.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "edit/shape_common.h"
#include "record/failure.h"
#include "record/numbers.h"
#include "record/trigonometry.h"

namespace kelo {

namespace {

constexpr int kMaxSamples = std::numeric_limits<std::int16_t>::max();

// The hidden-mode base y: the depth of the lowest sample rounded to the
// nearest hundred, once it goes below zero from 2000. The walk is bounded
// like the sampling itself.
int HiddenBaseY(double amplitude, double end, double step, auto angle) {
    int y0 = 2000;
    int samples = 0;
    for (double s = 0.0; s <= end; s = s + step) {
        if (++samples > kMaxSamples) throw StepFailure("too many samples");
        const double v = RoundHalfUp(amplitude * Sine(angle(s)));
        // A sample of −2360 under a base of 2000 gives 2360, a sum of 2410 and a base of 2400.
        if (y0 + v < 0.0 && std::fabs(v) > y0) {
            y0 = ToInt16(std::fabs(v));
            const int sum = ToInt16(static_cast<double>(y0) + 50.0);
            y0 = ToInt16(std::floor(static_cast<double>(sum) / 100.0) * 100.0);
        }
    }
    return y0;
}

std::string SineRecords(ShapeRun& run) {
    const double amplitude = LeadingNumber(run.boxes.text4);
    const double period = LeadingNumber(run.boxes.text5);
    const int phase = ToInt16(LeadingNumber(run.boxes.text6));
    int periods = ToInt16(LeadingNumber(run.boxes.combo25));
    // Length limits: at most 23000 units, at least 10.
    if (periods * period > 23000.0) {
        // A period of 500 with 60 periods spans 30000, so 46 periods remain and "46" is written
        // back.
        periods = ToInt16(std::floor(Divide(23000.0, period)));
        run.WriteBox(WaveformBox::Combo25, NumberText(periods));
    }
    if (periods * period < 10.0) {
        // A zero period fails here in Divide.
        periods = ToInt16(std::floor(Divide(10.0, period)));
        run.WriteBox(WaveformBox::Combo25, NumberText(periods));
    }
    const int steps = ResolutionSteps(run);

    const double step = period / steps;
    const double end = period * periods;
    const double frequency = Divide(1.0, period);
    const double phaseRadians = Radians(phase);
    const auto angle = [&](double s) { return ((2.0 * kPi) * frequency) * s + phaseRadians; };

    const double x0 = 2000.0;
    const double y0 = run.editHiddenMode ? HiddenBaseY(amplitude, end, step, angle) : 2000.0;

    PointChain points;
    // Adding step over and over may stop a little short of `end`, so the last point is added after
    // the loop.
    for (double s = 0.0; s <= end; s = s + step) {
        points.Add(x0 + RoundHalfUp(s), y0 + RoundHalfUp(amplitude * Sine(angle(s))));
    }
    // `end` is a whole number of periods, so its angle differs from the phase by whole turns and
    // its y is amplitude·sin(phase).
    points.Add(x0 + RoundHalfUp(end), y0 + RoundHalfUp(amplitude * Sine(phaseRadians)));
    return points.Records(PointChain::Closing::None);
}

}  // namespace

void GenerateSineWave(ShapeRun& run) {
    RunTrappedGenerator(run, SineRecords, kSineFailureMessage);
}

}  // namespace kelo
