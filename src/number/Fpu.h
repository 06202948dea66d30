// Checked extended arithmetic: the one place where the calculator's floating-point faults
// are detected.
//
// Every step rounds once into the extended format (64-bit significand, the 80-bit format's
// exponent range with gradual underflow, to nearest with ties to even) and reports the
// conditions it met: invalid operation, division by zero and overflow become the exceptions of
// Faults.h; underflow and inexact results pass silently. The number conversions use the
// unchecked steps and turn the conditions into their own error.
#pragma once

#include "Extended.h"
#include "Faults.h"

#include <cstdint>
#include <utility>

namespace fpu {

// The conditions that stop a key, as bits of a set.
enum Flag : unsigned { kInvalid = 1, kZeroDivide = 2, kOverflow = 4 };
using Flags = unsigned;

// Raises the fault of the first condition in flags (invalid operation, then division by
// zero, then overflow); returns when there is none.
void RaiseFault(Flags flags);

// Runs a step that adds its conditions to the flags it is given, and raises the fault of the
// condition it met. Every checked step is one call of this.
template <class Step> Extended Checked(Step&& step)
{
    Flags flags = 0;
    const Extended result = std::forward<Step>(step)(flags);
    RaiseFault(flags);
    return result;
}

// Steps that add their conditions to flags instead of raising them.
namespace unchecked {
Extended Add(Extended a, Extended b, Flags& flags);
Extended Sub(Extended a, Extended b, Flags& flags);
Extended Mul(Extended a, Extended b, Flags& flags);
Extended Div(Extended a, Extended b, Flags& flags);
Extended Sqrt(Extended a, Flags& flags);
} // namespace unchecked

// Checked steps, each one extended-precision operation.
Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
Extended Sqrt(Extended a);

// A checked store: value rounded to a double into target. A finite value beyond the double
// range raises EOverflow and leaves target as it was; a value below it becomes a subnormal
// or zero silently; an infinity is stored as it is.
void Store(double& target, Extended value);

// The integer nearest value (ties to even), for a finite value of magnitude below 2^63.
std::int64_t RoundToInteger(Extended value);

} // namespace fpu
