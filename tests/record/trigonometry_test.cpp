#include "record/trigonometry.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "record/numbers.h"

namespace kelo {
namespace {

// Equal to the last bit, the sign of zero included.
void ExpectSameDouble(double actual, double expected, const char* what, double x) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
        << what << "(" << std::hexfloat << x << ") = " << actual << ", expected " << expected;
}

// The expected values are the exact ones rounded to the nearest double,
// computed with 600-bit arithmetic; the same on every build.
struct SineCosineCase {
    double x;
    double sine;
    double cosine;
};

TEST(Trigonometry, SineAndCosineAreTheNearestDoubles) {
    const SineCosineCase cases[] = {
        // Huge arguments: every bit of 2/π up to the argument's size counts.
        {0x1.0f0cf064dd592p+73, -0x1.b453ab76bf397p-1, 0x1.0be2cef01c8f4p-1},    // 1e22
        {0x1.d42aea2879f2ep+328, 0x1.f4868f0e57e99p-6, 0x1.ffc2d279f8e06p-1},    // 1e99
        {0x1.7e43c8800759cp+996, -0x1.a2c16b010e385p-1, -0x1.2699022adc4c1p-1},  // 1e300
        {0x1.fffffffffffffp+1023, 0x1.452fc98b34e97p-8, -0x1.fffe62ecfab75p-1},  // largest
        {0x1.0000000000000p+60, -0x1.a94adab06665cp-1, -0x1.1d146047d6947p-1},   // 2^60
        {0x1.0000000000001p+200, -0x1.fe5e0923857a3p-2, 0x1.bbe014d687071p-1},   // 2^200
        {0x1.3c083126e978dp+500, -0x1.d5abc1e4ab180p-1, -0x1.97b1300360aa9p-2},  // 2^500
        {0x1.c000000000000p+1000, 0x1.ec16efb05003ep-1, 0x1.1ac8f1dad4a3bp-2},   // 2^1000
        // The double nearest a multiple of π/2: the cosine keeps its digits.
        {0x1.6ac5b262ca1ffp+849, 0x1.0000000000000p+0, -0x1.14ae72e6ba22fp-61},
        // Near multiples of π and π/2.
        {0x1.6300000000000p+8, -0x1.f9bd0307d1de3p-16, -0x1.fffffffc18e4cp-1},  // 355
        {0x1.9639000000000p+16, -0x1.40efdf1eb8de7p-16, 0x1.fffffffe6da77p-1},  // 103993
        {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53, -0x1.0000000000000p+0},   // π
        {0x1.921fb54442d18p+0, 0x1.0000000000000p+0, 0x1.1a62633145c07p-54},    // π/2
        {0x1.2d97c7f3321d2p+2, -0x1.0000000000000p+0, -0x1.a79394c9e8a0ap-53},  // 3π/2
        {0x1.921fb54442d18p+2, -0x1.1a62633145c07p-52, 0x1.0000000000000p+0},   // 2π
        {0x1.7f7ec53a8d491p+20, -0x1.eacd7c60e9693p-34, 0x1.0000000000000p+0},  // 10^6 π/2
        // Degrees as the shapes convert them (π as 3.141592654).
        {0x1.921fb54524550p+2, 0x1.c306f72cece67p-31, 0x1.0000000000000p+0},    // 360°
        {0x1.921fb54524550p+1, -0x1.c306f72cece67p-32, -0x1.0000000000000p+0},  // 180°
        {0x1.057960da8fa1fp+323, 0x1.4e45ed6f9ef1ap-3, -0x1.f9224cbbcea60p-1},  // 1e99°
        {-0x1.2b9b0a1666666p+27, -0x1.500482fb7bbcdp-6, 0x1.ffe46e8480c98p-1},  // -9e9°
        // Around π/4, where the reduction starts.
        {0x1.921fb54442d19p-1, 0x1.6a09e667f3bcdp-1, 0x1.6a09e667f3bccp-1},
        {0x1.921fb54442d18p-1, 0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcdp-1},
        {0x1.0000000000000p-1, 0x1.eaee8744b05f0p-2, 0x1.c1528065b7d50p-1},     // 0.5
        {-0x1.4000000000000p+1, -0x1.326af0dcfcab1p-1, -0x1.9a2f7ef858b7dp-1},  // -2.5
        // Tiny arguments: sin x rounds to x, cos x to 1 from 2^-27 down.
        {0x1.0000000000000p-26, 0x1.0000000000000p-26, 0x1.fffffffffffffp-1},
        {0x1.fffffffffffffp-27, 0x1.fffffffffffffp-27, 0x1.fffffffffffffp-1},
        {0x1.0000000000000p-27, 0x1.0000000000000p-27, 0x1.0000000000000p+0},
        {0x1.56e1fc2f8f359p-997, 0x1.56e1fc2f8f359p-997, 0x1.0000000000000p+0},  // 1e-300
        {0x0.0000000000001p-1022, 0x0.0000000000001p-1022, 0x1.0000000000000p+0},
        {0.0, 0.0, 1.0},
        {-0.0, -0.0, 1.0},
    };
    for (const auto& c : cases) {
        ExpectSameDouble(Sine(c.x), c.sine, "Sine", c.x);
        ExpectSameDouble(Cosine(c.x), c.cosine, "Cosine", c.x);
        // Sine is odd, cosine even.
        ExpectSameDouble(Sine(-c.x), -c.sine, "Sine", -c.x);
        ExpectSameDouble(Cosine(-c.x), c.cosine, "Cosine", -c.x);
    }
}

TEST(Trigonometry, DegreesConvertedByRadiansStayAsTheyAre) {
    // The shapes' own conversion, then the sine: 1e99° and a half turn.
    ExpectSameDouble(Sine(Radians(1e99)), 0x1.4e45ed6f9ef1ap-3, "Sine", Radians(1e99));
    ExpectSameDouble(Cosine(Radians(180)), -1.0, "Cosine", Radians(180));
}

struct ArcTangentCase {
    double x;
    double angle;
};

TEST(Trigonometry, ArcTangentIsTheNearestDouble) {
    const ArcTangentCase cases[] = {
        {0x1.0000000000000p+0, 0x1.921fb54442d18p-1},  // 1: π/4
        {0x1.0000000000000p-5, 0x1.ffd55bba97625p-6},  // 1/32, half a step
        {0x1.0000000000001p-5, 0x1.ffd55bba97627p-6},
        {0x1.8000000000000p-4, 0x1.7ee182602f10fp-4},     // 3/32
        {0x1.6666666666666p-1, 0x1.38b112d7bd4adp-1},     // 0.7
        {-0x1.3333333333333p-2, -0x1.2a73a661eaf06p-2},   // -0.3
        {0x1.0000000000001p+0, 0x1.921fb54442d19p-1},     // just above 1
        {0x1.4000000000000p+3, 0x1.789bd2c160054p+0},     // 10
        {-0x1.34a0000000000p+10, -0x1.91ea9efa2930ap+0},  // -1234.5
        {0x1.0000000000000p+60, 0x1.921fb54442d18p+0},
        {0x1.0000000000001p+60, 0x1.921fb54442d18p+0},
        {0x1.7e43c8800759cp+996, 0x1.921fb54442d18p+0},  // 1e300
        {0x1.0000000000000p-27, 0x1.0000000000000p-27},
        {0x1.0000000000001p-27, 0x1.0000000000001p-27},
        {0x1.56e1fc2f8f359p-997, 0x1.56e1fc2f8f359p-997},  // 1e-300
        {-0.0, -0.0},
    };
    for (const auto& c : cases) {
        ExpectSameDouble(ArcTangent(c.x), c.angle, "ArcTangent", c.x);
        ExpectSameDouble(ArcTangent(-c.x), -c.angle, "ArcTangent", -c.x);
    }
}

// Arguments whose exact result lies within 2^-17 ulp of a midpoint between
// two doubles (found by a search with 200-bit arithmetic): a loss of a few
// bits anywhere in the reduction or the series rounds them the other way.
struct HardCase {
    double (*function)(double);
    const char* name;
    double x;
    double expected;
};

TEST(Trigonometry, ResultsNearAMidpointRoundTheRightWay) {
    const HardCase cases[] = {
        {Sine, "Sine", 0x1.5fbe164a211b3p-1, 0x1.44b844d3fec38p-1},
        {Sine, "Sine", 0x1.d039ebc25a142p+834, 0x1.decd06c6f936dp-1},
        {Sine, "Sine", 0x1.800fc9dcefe9ep+6, 0x1.f61cddb177f24p-1},
        {Sine, "Sine", 0x1.09a1988bbdedbp-3, 0x1.08e317e0ffe87p-3},
        {Cosine, "Cosine", 0x1.6c140e047ab9ap-2, 0x1.dffa57480654bp-1},
        {Cosine, "Cosine", 0x1.6587745eeadf7p+5, 0x1.84aacf9c35c6ep-1},
        {Cosine, "Cosine", 0x1.20c5c32769102p-1, 0x1.b0b36c310efaep-1},
        {Cosine, "Cosine", 0x1.307e27e6eb6e0p+583, -0x1.0ca7b2635434dp-1},
        {Cosine, "Cosine", 0x1.b50208f127235p+5, -0x1.60eedbe35b8a6p-2},
        {ArcTangent, "ArcTangent", 0x1.f6ac705bbb208p+8, 0x1.919d55588ec05p+0},
        {ArcTangent, "ArcTangent", 0x1.060048f0d73cbp-3, 0x1.0495ee7f45209p-3},
        {ArcTangent, "ArcTangent", 0x1.075fb6dd6dd37p+9, 0x1.91a34abc75166p+0},
        {ArcTangent, "ArcTangent", 0x1.7f3050fb204c1p+9, 0x1.91ca31b2338d7p+0},
    };
    for (const auto& c : cases) ExpectSameDouble(c.function(c.x), c.expected, c.name, c.x);
}

TEST(Trigonometry, NaNAndInfinitiesAsTheStandardFunctions) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double x : {nan, kInfinity, -kInfinity}) {
        EXPECT_TRUE(std::isnan(Sine(x))) << x;
        EXPECT_TRUE(std::isnan(Cosine(x))) << x;
    }
    EXPECT_TRUE(std::isnan(ArcTangent(nan)));
    ExpectSameDouble(ArcTangent(kInfinity), 0x1.921fb54442d18p+0, "ArcTangent", kInfinity);
    ExpectSameDouble(ArcTangent(-kInfinity), -0x1.921fb54442d18p+0, "ArcTangent", -kInfinity);
}

}  // namespace
}  // namespace kelo
