/*
 * Each key hands its double to one MPFR function, rounded once to the nearest double.
 */
#include "ExponentialFunctions.h"

#include "CorrectlyRounded.h"

using correctly_rounded::Evaluate;

Extended Exponential(double x)
{
    return Evaluate(mpfr_exp, x);
}

Extended NaturalLog(double x)
{
    return Evaluate(mpfr_log, x);
}

Extended Log2(double x)
{
    return Evaluate(mpfr_log2, x);
}
