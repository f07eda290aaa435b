#include <cmath>
#include <cstdint>
#include <limits>

#include "edit/shape_common.h"
#include "record/failure.h"
#include "record/numbers.h"
#include "record/trigonometry.h"

namespace kelo {

namespace {

// The outline's geometry: half axes, rotation, steps.
struct EllipseGeometry {
    double a = 0.0;
    double b = 0.0;
    double rotation = 0.0;  // radians
    double steps = 24.0;
    double m = 0.0;  // step along the a axis
    double h = 0.0;  // half step
};

// The offset of the outline's point at x with divisor q, before the sign and
// the centre: r × cos θ and r × sin θ.
struct Offset {
    double r;
    double theta;
};

Offset PointOffset(const EllipseGeometry& g, double x, double q) {
    const double y = std::sqrt((1.0 - (x * x) / (g.a * g.a)) * (g.b * g.b));
    const double r = std::sqrt(x * x + y * y);
    return {r, ArcTangent(Divide(y, q)) + g.rotation};
}

// Calls visit(x, q) for every point that a pass adds, in drawing order. The
// passes with the positive sign run x from 0 up to a, the others from -a up
// to 0; both skip x = 0 and add one half-step point next to the a axis.
// Bounded like the point list, so no input makes a pass run forever.
template <typename Visit>
void WalkPass(const EllipseGeometry& g, bool fromCentre, Visit visit) {
    constexpr int kMaxValues = std::numeric_limits<std::int16_t>::max();
    const double a = g.a;
    const double m = g.m;
    int values = 0;
    const auto count = [&] {
        if (++values > kMaxValues) throw StepFailure("too many points");
    };
    if (fromCentre) {
        const double lastBefore = a - a / g.steps;
        for (double x = 0.0; x <= a; x = x + m) {
            count();
            if (x == 0.0) continue;
            if (x < a && x == lastBefore) {
                visit(x, x + 1e-20);
                visit(x + g.h, x + g.h);
            } else if (-a <= x && x <= a) {
                visit(x, x + 1e-20);
            }
        }
    } else {
        const double second = -a + m;
        for (double x = -a; x <= 0.0; x = x + m) {
            count();
            if (x == 0.0) continue;
            if (x == second && x > -a) {
                visit(x - g.h, x - g.h);
                visit(x, x + 1e-20);
            } else if (-a <= x && x <= a) {
                visit(x, x + 1e-20);
            }
        }
    }
}

// The hidden-mode centre coordinate after an offset of magnitude `size`.
int RaisedCentre(int centre, double size) {
    if (size > centre) return ToInt16(std::floor((size + 50.0) / 100.0) * 100.0);
    return centre;
}

std::string EllipseRecords(ShapeRun& run) {
    EllipseGeometry g;
    g.a = LeadingNumber(run.boxes.text4) / 2.0;
    g.b = LeadingNumber(run.boxes.text5) / 2.0;
    g.rotation = Radians(LeadingNumber(run.boxes.text6));
    if (g.a <= 10.0) {
        run.WriteBox(WaveformBox::Text4, "10");
        g.a = 10.0;
    }
    if (g.b <= 10.0) {
        run.WriteBox(WaveformBox::Text5, "10");
        g.b = 10.0;
    }
    g.steps = ResolutionSteps(run);
    g.m = g.a / g.steps;
    g.h = g.m / 2.0;

    int cx = 2000;
    int cy = 2000;
    if (run.editHiddenMode) {
        const auto raise = [&](double x, double q) {
            const Offset o = PointOffset(g, x, q);
            const double u = RoundHalfUp(o.r * Cosine(o.theta));
            const double v = RoundHalfUp(o.r * Sine(o.theta));
            cx = RaisedCentre(cx, std::fabs(u));
            cy = RaisedCentre(cy, std::fabs(v));
        };
        WalkPass(g, true, raise);
        WalkPass(g, false, raise);
    }

    PointChain points;
    for (const double sign : {1.0, -1.0}) {
        const auto add = [&](double x, double q) {
            const Offset o = PointOffset(g, x, q);
            points.Add(cx + RoundHalfUp((sign * o.r) * Cosine(o.theta)),
                       cy + RoundHalfUp((sign * o.r) * Sine(o.theta)));
        };
        WalkPass(g, true, add);
        WalkPass(g, false, add);
    }
    return points.Records(PointChain::Closing::FirstToLast);
}

}  // namespace

void GenerateEllipse(ShapeRun& run) {
    RunTrappedGenerator(run, EllipseRecords, kEllipseFailureMessage);
}

}  // namespace kelo
