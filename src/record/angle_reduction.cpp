#include "record/angle_reduction.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "record/trigonometry_tables.h"

namespace kelo {

namespace {

constexpr int kLimbs = 5;  // 320 bits: a 53-bit significand times 256 bits of 2/π
constexpr int kWindowBits = 256;

// A whole number in 64-bit limbs, the lowest first.
using Limbs = std::array<std::uint64_t, kLimbs>;

// hi × 2^64 + lo = a × b.
void MultiplyWide(std::uint64_t a, std::uint64_t b, std::uint64_t& hi, std::uint64_t& lo) {
    constexpr std::uint64_t kLow32 = 0xFFFFFFFFULL;
    const std::uint64_t aLow = a & kLow32;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & kLow32;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLow32) + (highLow & kLow32);
    lo = (middle << 32) | (lowLow & kLow32);
    hi = aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
}

// 64 bits of 2/π from bit `first` on (bit 1 is the first after the point).
std::uint64_t TwoOverPiWord(int first) {
    const int offset = first - 1;
    const int word = offset / 64;
    const int shift = offset % 64;
    std::uint64_t bits = trig::kTwoOverPiBits[word] << shift;
    if (shift != 0) bits |= trig::kTwoOverPiBits[word + 1] >> (64 - shift);
    return bits;
}

bool Bit(const Limbs& p, int index) {
    if (index < 0 || index >= 64 * kLimbs) return false;
    return ((p[static_cast<std::size_t>(index / 64)] >> (index % 64)) & 1U) != 0;
}

// The 64 bits of p from bit `top` down (bits below bit 0 read as zeros).
std::uint64_t BitsBelow(const Limbs& p, int top) {
    if (top < 0) return 0;
    const int low = top - 63;
    if (low < 0) return p[0] << (63 - top);
    const auto word = static_cast<std::size_t>(low / 64);
    const int shift = low % 64;
    std::uint64_t bits = p[word] >> shift;
    if (shift != 0 && word + 1 < p.size()) bits |= p[word + 1] << (64 - shift);
    return bits;
}

// 2^e for a normal result.
double PowerOfTwo(int e) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

}  // namespace

ReducedAngle ReduceAngle(double x) {
    const double magnitude = std::fabs(x);
    if (magnitude <= trig::kQuarterPi.hi) return {0, {x, 0.0}};

    // magnitude = m × 2^q with a 53-bit whole number m (magnitude is normal).
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int q = static_cast<int>(bits >> 52) - 1075;

    // magnitude × 2/π = m × 2^q × Σ b_i 2^-i. The bits b_i with q - i >= 2
    // add multiples of 4, which change neither the quadrant nor the
    // fraction: the window of 2/π starts at bit q - 1 (at the first bit for
    // small q) and holds 256 bits, far more than the fraction needs.
    const int first = q - 1 > 1 ? q - 1 : 1;
    Limbs window{};
    for (int k = 0; k < 4; ++k) {
        window[static_cast<std::size_t>(3 - k)] = TwoOverPiWord(first + 64 * k);
    }
    Limbs product{};
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        std::uint64_t hi = 0;
        std::uint64_t lo = 0;
        MultiplyWide(m, window[i], hi, lo);
        product[i] = lo + carry;
        carry = hi + (product[i] < lo ? 1U : 0U);
    }
    product[4] = carry;
    // magnitude × 2/π = product × 2^-fractionBits, up to multiples of 4.
    const int fractionBits = first + kWindowBits - 1 - q;

    int quadrant = (Bit(product, fractionBits) ? 1 : 0) + (Bit(product, fractionBits + 1) ? 2 : 0);
    for (int i = 0; i < kLimbs; ++i) {
        const int low = 64 * i;
        auto& limb = product[static_cast<std::size_t>(i)];
        if (low >= fractionBits) {
            limb = 0;
        } else if (fractionBits - low < 64) {
            limb &= (1ULL << (fractionBits - low)) - 1;
        }
    }
    // A fraction of a half or more counts towards the next quadrant: r is
    // then negative, 1 - fraction in magnitude.
    const bool negative = Bit(product, fractionBits - 1);
    if (negative) {
        quadrant += 1;
        std::uint64_t borrow = 1;  // two's complement: ~p + 1, then the mask again
        for (int i = 0; i < kLimbs; ++i) {
            auto& limb = product[static_cast<std::size_t>(i)];
            limb = ~limb + borrow;
            borrow = (borrow != 0 && limb == 0) ? 1 : 0;
            const int low = 64 * i;
            if (low >= fractionBits) {
                limb = 0;
            } else if (fractionBits - low < 64) {
                limb &= (1ULL << (fractionBits - low)) - 1;
            }
        }
    }

    int top = -1;
    for (int i = kLimbs - 1; i >= 0 && top < 0; --i) {
        const std::uint64_t limb = product[static_cast<std::size_t>(i)];
        if (limb != 0) top = 64 * i + 63 - std::countl_zero(limb);
    }
    ReducedAngle reduced;
    reduced.quadrant = quadrant;
    if (top >= 0) {
        // The fraction's first 106 bits as a double-double, then × π/2.
        const std::uint64_t high = BitsBelow(product, top);
        const std::uint64_t next = BitsBelow(product, top - 64);
        const double lead = static_cast<double>(high >> 11) * PowerOfTwo(top - 52 - fractionBits);
        const double rest = static_cast<double>(((high & 0x7FFU) << 42) | (next >> 22)) *
                            PowerOfTwo(top - 105 - fractionBits);
        reduced.r = dd::Multiply(dd::FastTwoSum(lead, rest), trig::kHalfPi);
        if (negative) reduced.r = dd::Negate(reduced.r);
    }
    if (x < 0) {
        reduced.quadrant = -reduced.quadrant;
        reduced.r = dd::Negate(reduced.r);
    }
    reduced.quadrant &= 3;
    return reduced;
}

}  // namespace kelo
