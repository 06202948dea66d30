// The exponential and the two logarithms, on the stored double argument, each returning the
// double nearest the exact value (as an extended value).
#pragma once

#include "Fpu.h"

// "Exp": e^x. Raises EOverflow beyond the double range (x above about 709.78); tiny results
// pass as subnormals or 0.
Extended Exponential(double x);

// "ln" and "Log2": raise EZeroDivide for 0 (of either sign) and EInvalidOp below it.
Extended NaturalLog(double x);
Extended Log2(double x);
