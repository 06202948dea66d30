// The decimal exponent of a double, found exactly.
#pragma once

namespace power_of_ten {

// E with 10^(E−1) ≤ |x| < 10^E, for a finite non-zero double x (−323 for the smallest
// denormal, 309 for the largest double). Exact also where |x| lies within rounding
// distance of a power of ten.
int DecimalExponent(double x);

// ⌊b × log10 2⌋ for the binary exponent b of a double (−1074 ≤ b ≤ 1023), exactly: with
// 2^b ≤ |x| < 2^(b+1), the power of ten 10^n it gives is at most |x|, and one more brings it
// above |x|, at most.
constexpr int DecimalExponentOfPowerOfTwo(int b)
{
    // A fixed-point factor just below log10 2, close enough to be exact over that range.
    return (b * 78913) >> 18;
}

} // namespace power_of_ten
