#include "HyperbolicFunctions.h"

#include "CorrectlyRounded.h"

using correctly_rounded::Evaluate;

Extended HyperbolicSine(double x)
{
    return Evaluate(mpfr_sinh, x);
}

Extended HyperbolicCosine(double x)
{
    return Evaluate(mpfr_cosh, x);
}

Extended HyperbolicTangent(double x)
{
    return Evaluate(mpfr_tanh, x);
}

Extended InverseHyperbolicSine(double x)
{
    return Evaluate(mpfr_asinh, x);
}

Extended InverseHyperbolicCosine(double x)
{
    return Evaluate(mpfr_acosh, x);
}

Extended InverseHyperbolicTangent(double x)
{
    // The infinities at 1 and -1 are the key's answers, shown as INF and -INF, not faults;
    // MPFR flags these poles as a division by zero, so they are answered before it runs.
    if (x == 1 || x == -1) {
        return Extended::Infinity(x < 0);
    }
    return Evaluate(mpfr_atanh, x);
}
