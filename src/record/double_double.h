#pragma once

namespace kelo {

// A number held as the unevaluated sum hi + lo of two doubles, |lo| at most
// half an ulp of hi: about 106 significant bits. Built only from correctly
// rounded double additions and multiplications (no fused multiply-add, whose
// library fallbacks differ between platforms), so every build computes the
// same bits. The operations keep a relative error near 2^-104 for operands of
// moderate size (no overflow or underflow in the products).
struct DoubleDouble {
    double hi = 0.0;
    double lo = 0.0;
};

namespace dd {

// a + b exactly, for any a and b.
[[nodiscard]] constexpr DoubleDouble TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, when |a| >= |b| (or a is zero).
[[nodiscard]] constexpr DoubleDouble FastTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a split into two halves of 26 bits each, hi + lo = a exactly.
[[nodiscard]] constexpr DoubleDouble Split(double a) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double t = kSplitter * a;
    const double hi = t - (t - a);
    return {hi, a - hi};
}

// a × b exactly (Dekker's product), for |a|, |b| below 2^995.
[[nodiscard]] constexpr DoubleDouble TwoProduct(double a, double b) {
    const double p = a * b;
    const DoubleDouble x = Split(a);
    const DoubleDouble y = Split(b);
    const double e = ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo;
    return {p, e};
}

[[nodiscard]] constexpr DoubleDouble Negate(DoubleDouble a) {
    return {-a.hi, -a.lo};
}

[[nodiscard]] constexpr DoubleDouble Add(DoubleDouble a, DoubleDouble b) {
    DoubleDouble s = TwoSum(a.hi, b.hi);
    const DoubleDouble t = TwoSum(a.lo, b.lo);
    s = FastTwoSum(s.hi, s.lo + t.hi);
    return FastTwoSum(s.hi, s.lo + t.lo);
}

[[nodiscard]] constexpr DoubleDouble Add(DoubleDouble a, double b) {
    const DoubleDouble s = TwoSum(a.hi, b);
    return FastTwoSum(s.hi, s.lo + a.lo);
}

[[nodiscard]] constexpr DoubleDouble Subtract(DoubleDouble a, DoubleDouble b) {
    return Add(a, Negate(b));
}

[[nodiscard]] constexpr DoubleDouble Multiply(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

[[nodiscard]] constexpr DoubleDouble Multiply(DoubleDouble a, double b) {
    const DoubleDouble p = TwoProduct(a.hi, b);
    return FastTwoSum(p.hi, p.lo + a.lo * b);
}

// a / b, b not zero: a first quotient and two corrections.
[[nodiscard]] constexpr DoubleDouble Divide(DoubleDouble a, DoubleDouble b) {
    const double q1 = a.hi / b.hi;
    DoubleDouble r = Subtract(a, Multiply(b, q1));
    const double q2 = r.hi / b.hi;
    r = Subtract(r, Multiply(b, q2));
    const double q3 = r.hi / b.hi;
    return Add(FastTwoSum(q1, q2), q3);
}

}  // namespace dd

}  // namespace kelo
