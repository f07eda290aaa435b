#pragma once

#include "record/double_double.h"

namespace kelo {

// An angle x written as k × π/2 + r with |r| <= π/4: the quadrant k mod 4 and
// r as a double-double.
struct ReducedAngle {
    int quadrant = 0;
    DoubleDouble r;
};

// Reduces a finite x. Angles up to π/4 in magnitude stay as they are; larger
// ones are multiplied by the bits of 2/π in whole-number arithmetic (only the
// bits that can change k mod 4 and the fraction are used), so that r keeps
// about 100 significant bits for every double, however large, and however
// near a multiple of π/2.
[[nodiscard]] ReducedAngle ReduceAngle(double x);

}  // namespace kelo
