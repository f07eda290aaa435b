#pragma once

namespace kelo {

// Sine, cosine and arc tangent of Kelo's own, used wherever a shape, an edit
// or a picture takes one, so that every build writes the same coordinates:
// the platforms' math libraries round differently in the last bit, and some
// reduce large or near-π arguments coarsely.
//
// Each result is the double nearest to the exact value (the arithmetic keeps
// about 100 bits, so a wrong rounding needs an exact value within 2^-100 of a
// midpoint), for every finite argument however large. NaN gives NaN; an
// infinity gives NaN for the sine and the cosine and ±π/2 (rounded) for the
// arc tangent. Sine and arc tangent keep the sign of zero.
[[nodiscard]] double Sine(double x);
[[nodiscard]] double Cosine(double x);
[[nodiscard]] double ArcTangent(double x);

}  // namespace kelo
