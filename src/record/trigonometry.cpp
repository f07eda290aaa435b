#include "record/trigonometry.h"

#include <cmath>
#include <cstddef>

#include "record/angle_reduction.h"
#include "record/double_double.h"
#include "record/trigonometry_tables.h"

namespace kelo {

namespace {

// Σ leading[n] z^n + z^N Σ tail[n] z^n (N the number of leading terms): the
// small terms in double precision, the leading ones in double-double.
template <std::size_t Leading, std::size_t Tail>
DoubleDouble Series(const DoubleDouble (&leading)[Leading], const double (&tail)[Tail],
                    DoubleDouble z) {
    double small = tail[Tail - 1];
    for (std::size_t n = Tail - 1; n-- > 0;) small = small * z.hi + tail[n];
    DoubleDouble sum{small, 0.0};
    for (std::size_t n = Leading; n-- > 0;) sum = dd::Add(dd::Multiply(sum, z), leading[n]);
    return sum;
}

// sin r and cos r for |r| <= π/4.
DoubleDouble SineOfReduced(DoubleDouble r) {
    return dd::Multiply(Series(trig::kSineLeading, trig::kSineTail, dd::Multiply(r, r)), r);
}

DoubleDouble CosineOfReduced(DoubleDouble r) {
    return Series(trig::kCosineLeading, trig::kCosineTail, dd::Multiply(r, r));
}

// sin x from its reduced angle, the quadrant shifted by `quarterTurns`
// (cos x = sin(x + π/2)).
double SineOfAngle(double x, int quarterTurns) {
    const ReducedAngle angle = ReduceAngle(x);
    switch ((angle.quadrant + quarterTurns) & 3) {
        case 0:
            return SineOfReduced(angle.r).hi;
        case 1:
            return CosineOfReduced(angle.r).hi;
        case 2:
            return -SineOfReduced(angle.r).hi;
        default:
            return -CosineOfReduced(angle.r).hi;
    }
}

// atan t for 0 <= t <= 1: atan t = atan c + atan u with c = j/16 the
// nearest step and u = (t - c) / (1 + t c), |u| <= 1/32.
DoubleDouble ArcTangentOfUnit(DoubleDouble t) {
    const int j = static_cast<int>(t.hi * 16.0 + 0.5);
    const double c = j / 16.0;
    const DoubleDouble u = dd::Divide(dd::Add(t, -c), dd::Add(dd::Multiply(t, c), 1.0));
    const DoubleDouble series = dd::Multiply(
        Series(trig::kArcTangentLeading, trig::kArcTangentTail, dd::Multiply(u, u)), u);
    return dd::Add(trig::kArcTangentSteps[j], series);
}

}  // namespace

double Sine(double x) {
    if (!std::isfinite(x)) return x - x;
    // sin x rounds to x below 2^-26 (the cube term is under a quarter ulp).
    if (std::fabs(x) < 0x1p-26) return x;
    return SineOfAngle(x, 0);
}

double Cosine(double x) {
    if (!std::isfinite(x)) return x - x;
    // cos x rounds to 1 below 2^-27 (x²/2 is under half an ulp of 1).
    if (std::fabs(x) < 0x1p-27) return 1.0;
    return SineOfAngle(x, 1);
}

double ArcTangent(double x) {
    if (std::isnan(x)) return x + x;
    const double magnitude = std::fabs(x);
    // atan x rounds to x below 2^-27 (x³/3 is under a quarter ulp).
    if (magnitude < 0x1p-27) return x;
    DoubleDouble angle;
    if (magnitude > 0x1p60) {
        // π/2 - 1/x: 1/x is far below an ulp of π/2, so its own rounding
        // does not matter (and an infinity gives π/2).
        angle = dd::Add(trig::kHalfPi, -1.0 / magnitude);
    } else if (magnitude > 1.0) {
        angle =
            dd::Subtract(trig::kHalfPi, ArcTangentOfUnit(dd::Divide({1.0, 0.0}, {magnitude, 0.0})));
    } else {
        angle = ArcTangentOfUnit({magnitude, 0.0});
    }
    return x < 0 ? -angle.hi : angle.hi;
}

}  // namespace kelo
