// How the number core runs GNU MPFR: values without allocation, and the one place where an
// MPFR computation is rounded into a hardware format and its flags are read. Internal to the
// core: nothing outside src/number sees MPFR.
#pragma once

#include "Extended.h"
#include "Fpu.h"

#include <cstdint> // before mpfr.h, which then declares its intmax_t conversions
#include <gmp.h>
#include <mpfr.h>

namespace mpfr_bridge {

// A binary format as MPFR emulates it: the precision, and the exponent range (MPFR's
// convention, value = 0.1… × 2^exponent) whose lower end is the smallest subnormal.
struct Format {
    mpfr_prec_t precision;
    mpfr_exp_t emin;
    mpfr_exp_t emax;
};
// The 80-bit extended format: denormals down to 2^−16445, largest value below 2^16384.
inline constexpr Format kExtendedFormat{64, -16444, 16384};
// The double format: subnormals down to 2^−1074, largest value below 2^1024.
inline constexpr Format kDoubleFormat{53, -1073, 1024};

// A number of at most 64 bits of precision whose significand lives in the object itself.
class Number {
public:
    // NaN, ready to receive a result of this precision.
    explicit Number(mpfr_prec_t precision = kExtendedFormat.precision);
    // The value exactly, in 64 bits.
    explicit Number(Extended value);
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    mpfr_ptr get() { return value_; }
    mpfr_srcptr get() const { return value_; }

    // The value of a number of 64 bits rounded into the extended format, exactly.
    Extended ToExtended() const;

private:
    static constexpr int kLimbs = 64 / GMP_NUMB_BITS;
    mp_limb_t limbs_[kLimbs] = {};
    mpfr_t value_;
};

// For the life of the scope MPFR computes in the extended exponent range, with its flags clear;
// Finish then narrows a result of another format into that format's range. The range in force
// before is restored at the end, so that any other use of MPFR in the thread is unaffected.
class RoundingScope {
public:
    RoundingScope();
    ~RoundingScope();
    RoundingScope(const RoundingScope&) = delete;
    RoundingScope& operator=(const RoundingScope&) = delete;

    // Rounds result (computed with the given ternary value) into the format's range and onto
    // its subnormal grid, once in all, and returns the conditions met. MPFR's NaN flag counts as
    // an invalid operation only where no operand was a NaN already: a NaN passes through quietly.
    fpu::Flags Finish(const Format& format, mpfr_ptr result, int ternary, bool operandWasNaN);

private:
    mpfr_exp_t savedMin_;
    mpfr_exp_t savedMax_;
};

// The choke point: compute() writes result (its precision that of format) and returns MPFR's
// ternary value; the result is rounded as the format rounds and its conditions returned.
template <class Compute>
fpu::Flags Rounded(const Format& format, mpfr_ptr result, bool operandWasNaN, Compute&& compute)
{
    RoundingScope scope;
    const int ternary = compute();
    return scope.Finish(format, result, ternary, operandWasNaN);
}

} // namespace mpfr_bridge
