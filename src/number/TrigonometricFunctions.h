// The trigonometric keys and their inverses, on the stored double argument (in radians),
// each returning the double nearest the exact value (as an extended value, which the caller's
// store keeps exactly). Arguments of every size are reduced exactly.
#pragma once

#include "Fpu.h"

// "sin", "cos": never fault.
Extended Sine(double x);
Extended Cosine(double x);

// "tg": no double is an odd multiple of pi/2, so it never faults.
Extended Tangent(double x);

// "ctg": raises EZeroDivide for 0 and EOverflow where the value lies beyond the double range
// (tiny x).
Extended Cotangent(double x);

// "arctg" and "artan": in (-pi/2, pi/2), never faults.
Extended ArcTangent(double x);

// "arcos" in [0, pi] and "arsin" in [-pi/2, pi/2]: raise EInvalidOp beyond [-1, 1].
Extended ArcCosine(double x);
Extended ArcSine(double x);
