/*
 * Builds a regular polygon as closed Line records from the panel's corner count, radius and
 * rotation, centred at 2000, 2000. In hidden mode each centre coordinate is raised to a whole
 * hundred when a corner offset on that axis exceeds it. Failures throw StepFailure to the caller
 * instead of being trapped here.
 */
#include <cmath>
#include <cstdlib>
#include <vector>

#include "edit/shape_common.h"
#include "record/failure.h"
#include "record/numbers.h"
#include "record/trigonometry.h"

namespace kelo {

namespace {

// The hidden-mode centre coordinate after a corner offset of magnitude
// `size`: |u| + 50 divided by 100 with halves to even, times 100.
int RaisedPolygonCentre(int centre, double size) {
    // A centre no smaller than the offset is kept; an offset of 2360 against 2000 gives a sum of
    // 2410, 24 hundreds and a centre of 2400.
    if (!(size > centre)) return centre;
    const int sum = ToInt16(size + 50.0);
    const int hundreds = ToInt16(static_cast<double>(sum) / 100.0);
    return ToInt16(static_cast<double>(hundreds) * 100.0);
}

}  // namespace

void GeneratePolygon(ShapeRun& run) {
    const int corners = ToInt16(LeadingNumber(run.boxes.text5));
    // No corner at all is the division by zero of the corner angles.
    if (corners < 1) throw StepFailure("polygon without corners");
    const int radius =
        run.boxes.shape == ShapeChoice::Circumscribed
            ? ToInt16(RoundHalfUp(Divide(LeadingNumber(run.boxes.text4), Cosine(kPi / corners))))
            : ToInt16(LeadingNumber(run.boxes.text4));
    const int rotation = ToInt16(LeadingNumber(run.boxes.text6));

    std::vector<double> angles;
    angles.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i) {
        const int turn = ToInt16(360.0 * i);
        // Corner i lies at 360·i/corners degrees plus the rotation; 4 corners at rotation 0 give
        // 0, 90, 180 and 270.
        angles.push_back(Radians(static_cast<double>(turn) / corners + rotation));
    }
    const auto offset = [&](double angle, bool sine) {
        return RoundHalfUp(radius * (sine ? Sine(angle) : Cosine(angle)));
    };

    int cx = 2000;
    int cy = 2000;
    if (run.editHiddenMode) {
        for (const double angle : angles) {
            cx = RaisedPolygonCentre(cx, std::fabs(offset(angle, false)));
            cy = RaisedPolygonCentre(cy, std::fabs(offset(angle, true)));
        }
    }

    PointChain points;
    for (const double angle : angles) {
        points.Add(cx + offset(angle, false), cy + offset(angle, true));
    }
    run.output = points.Records(PointChain::Closing::LastToFirst);
}

}  // namespace kelo
