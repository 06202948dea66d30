#include "BinaryOperations.h"

#include "CorrectlyRounded.h"

#include <algorithm>
#include <stdexcept>
#include <string>

Extended Calculate(char op, double first, Extended second)
{
    switch (op) {
    case '+':
        return fpu::Add(first, second);
    case '-':
        return fpu::Sub(first, second);
    case '*':
        return fpu::Mul(first, second);
    case '/':
        return fpu::Div(first, second);
    }
    throw std::invalid_argument("Calculate: no arithmetic operator '" + std::string(1, op) + "'");
}

Extended Power(double base, std::int32_t exponent)
{
    // MPFR's integer power answers at once for any exponent, rounded once to the nearest double.
    // 0 to a negative power is its pole, a division by zero.
    const mpfr_bridge::Number x{Extended(base)};
    return correctly_rounded::Evaluate(
        [&](mpfr_ptr result) { return mpfr_pow_si(result, x.get(), exponent, MPFR_RNDN); });
}

Extended Hypotenuse(double first, std::int32_t n)
{
    // Both magnitudes are exact in extended: the double as it is, the integer converted exactly.
    const Extended magnitudeOfFirst = Extended(first).Abs();
    const Extended magnitudeOfN = Extended(n).Abs();
    const Extended a = std::max(magnitudeOfFirst, magnitudeOfN);
    const Extended b = std::min(magnitudeOfFirst, magnitudeOfN);
    if (b == 0) {
        return a;
    }
    const Extended ratio = fpu::Div(b, a);
    return fpu::Mul(a, fpu::Sqrt(fpu::Add(1, fpu::Mul(ratio, ratio))));
}
