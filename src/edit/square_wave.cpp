/*
 * Draws a square wave as four Line records per period: rise, top, fall and the low stretch to the
 * next period, from x 1000 on a base y of 1000 with the top at 1000 plus the amplitude. A high
 * time of at least the period is cut to half the period, and the period count is clamped to span
 * 10 to 23000 units; each correction is written back to its box.
 */
#include <cmath>

#include "edit/shape_common.h"
#include "record/failure.h"
#include "record/numbers.h"

namespace kelo {

namespace {

// More periods than this would write more than 32764 records.
constexpr double kMaxSquarePeriods = 8191.0;

std::string SquareRecords(ShapeRun& run) {
    const double amplitude = LeadingNumber(run.boxes.text4);
    const double period = LeadingNumber(run.boxes.text5);
    double high = LeadingNumber(run.boxes.text6);
    if (period <= high) {
        high = std::floor(period / 2.0);
        run.WriteBox(WaveformBox::Text6, NumberText(high));
    }
    // low is period minus high, so high + low is just the period.
    const double low = period - high;
    double periods = LeadingNumber(run.boxes.combo25);
    // Length limits: at most 23000 units, at least 10.
    if (periods * (high + low) > 23000.0) {
        periods = std::floor(Divide(23000.0, high + low));
        run.WriteBox(WaveformBox::Combo25, NumberText(periods));
    }
    if (periods * (high + low) < 10.0) {
        periods = std::floor(Divide(10.0, high + low));
        run.WriteBox(WaveformBox::Combo25, NumberText(periods));
    }
    // Four records per period: 8191 periods make 32764.
    if (periods > kMaxSquarePeriods) throw StepFailure("too many periods");

    const std::string top = NumberText(1000.0 + amplitude);
    std::string records;
    const auto append = [&](const std::string& x1, const std::string& y1, const std::string& x2,
                            const std::string& y2) {
        records += "Line ";
        records += x1 + ' ' + y1 + ' ' + x2 + ' ' + y2;
        records += " 8 1 0 0\n";
    };
    const std::string base = "1000";
    // Only whole periods are drawn: a count of 2.5 runs k over 0 and 1.
    for (double k = 0.0; k <= periods - 1.0; k = k + 1.0) {
        const double left = 1000.0 + period * k;
        const std::string rise = NumberText(std::floor(left));
        const std::string fall = NumberText(std::floor(left + high));
        const std::string next = NumberText(std::floor(left + period));
        // With amplitude 500, period 100 and high 40, k 0 draws 1000,1000 to 1000,1500, then on to
        // 1040,1500, down to 1040,1000 and along to 1100,1000.
        append(rise, base, rise, top);
        append(rise, top, fall, top);
        append(fall, top, fall, base);
        append(fall, base, next, base);
    }
    return records;
}

}  // namespace

void GenerateSquareWave(ShapeRun& run) {
    RunTrappedGenerator(run, SquareRecords, kSquareFailureMessage);
}

}  // namespace kelo
