// The transcendental keys' way of computing: MPFR evaluates the exact function and rounds it
// once to the nearest double (ties to even, on the subnormal grid below the normal range), the
// same on every processor. Internal to the core.
#pragma once

#include "MpfrBridge.h"

namespace correctly_rounded {

// compute(result) writes the function's value into a result of double precision and returns
// MPFR's ternary value. Returns that value rounded to a double, as an extended value; raises
// EInvalidOp where the function is undefined, EZeroDivide at a pole, EOverflow where the
// nearest double lies beyond the double range.
template <class Compute> Extended Evaluate(Compute&& compute)
{
    return fpu::Checked([&](fpu::Flags& flags) {
        mpfr_bridge::Number result(mpfr_bridge::kDoubleFormat.precision);
        flags |= mpfr_bridge::Rounded(mpfr_bridge::kDoubleFormat, result.get(), false,
                                      [&] { return compute(result.get()); });
        return Extended(mpfr_get_d(result.get(), MPFR_RNDN));
    });
}

// One MPFR function of one argument, such as mpfr_sin.
using Function = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

inline Extended Evaluate(Function function, double x)
{
    const mpfr_bridge::Number argument{Extended(x)};
    return Evaluate([&](mpfr_ptr result) { return function(result, argument.get(), MPFR_RNDN); });
}

} // namespace correctly_rounded
