/*
 * Binds each trigonometric key and its inverse to an MPFR function: every entry point passes that
 * function with the double argument to correctly_rounded::Evaluate and returns its extended
 * result.
 */
#include "TrigonometricFunctions.h"

#include "CorrectlyRounded.h"

using correctly_rounded::Evaluate;

Extended Sine(double x)
{
    return Evaluate(mpfr_sin, x);
}

Extended Cosine(double x)
{
    return Evaluate(mpfr_cos, x);
}

Extended Tangent(double x)
{
    return Evaluate(mpfr_tan, x);
}

Extended Cotangent(double x)
{
    return Evaluate(mpfr_cot, x);
}

Extended ArcTangent(double x)
{
    return Evaluate(mpfr_atan, x);
}

Extended ArcCosine(double x)
{
    return Evaluate(mpfr_acos, x);
}

Extended ArcSine(double x)
{
    return Evaluate(mpfr_asin, x);
}
