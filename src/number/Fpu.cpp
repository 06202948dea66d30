/*
 * Implements the extended steps by turning each operand into an MPFR number, running one MPFR
 * operation inside mpfr_bridge::Rounded and reading the result back as an extended value. Rounded
 * returns the conditions it met as flags. The unchecked steps add those flags to the caller's set.
 * The checked steps wrap the unchecked ones in Checked, which passes the flags to RaiseFault.
 */
#include "Fpu.h"

#include "MpfrBridge.h"

namespace fpu {

namespace {

using mpfr_bridge::kExtendedFormat;
using mpfr_bridge::Number;

// A NaN operand is passed on to Rounded, so a NaN that it carries into the result is not reported
// as an invalid operation.
template <class Operation> Extended Binary(Operation operation, Extended a, Extended b, Flags& flags)
{
    const Number x(a), y(b);
    Number result;
    flags |= mpfr_bridge::Rounded(kExtendedFormat, result.get(), a.IsNaN() || b.IsNaN(),
                                  [&] { return operation(result.get(), x.get(), y.get(), MPFR_RNDN); });
    return result.ToExtended();
}

} // namespace

void RaiseFault(Flags flags)
{
    if (flags & kInvalid) {
        throw EInvalidOp();
    }
    if (flags & kZeroDivide) {
        throw EZeroDivide();
    }
    if (flags & kOverflow) {
        throw EOverflow();
    }
}

namespace unchecked {

Extended Add(Extended a, Extended b, Flags& flags)
{
    return Binary(mpfr_add, a, b, flags);
}

Extended Sub(Extended a, Extended b, Flags& flags)
{
    return Binary(mpfr_sub, a, b, flags);
}

Extended Mul(Extended a, Extended b, Flags& flags)
{
    return Binary(mpfr_mul, a, b, flags);
}

Extended Div(Extended a, Extended b, Flags& flags)
{
    return Binary(mpfr_div, a, b, flags);
}

// Takes the same path as Binary with one operand: a negative argument makes MPFR yield NaN and
// flag it, which becomes kInvalid.
Extended Sqrt(Extended a, Flags& flags)
{
    const Number x(a);
    Number result;
    flags |= mpfr_bridge::Rounded(kExtendedFormat, result.get(), a.IsNaN(),
                                  [&] { return mpfr_sqrt(result.get(), x.get(), MPFR_RNDN); });
    return result.ToExtended();
}

} // namespace unchecked

Extended Add(Extended a, Extended b)
{
    return Checked([&](Flags& flags) { return unchecked::Add(a, b, flags); });
}

Extended Sub(Extended a, Extended b)
{
    return Checked([&](Flags& flags) { return unchecked::Sub(a, b, flags); });
}

Extended Mul(Extended a, Extended b)
{
    return Checked([&](Flags& flags) { return unchecked::Mul(a, b, flags); });
}

Extended Div(Extended a, Extended b)
{
    return Checked([&](Flags& flags) { return unchecked::Div(a, b, flags); });
}

Extended Sqrt(Extended a)
{
    return Checked([&](Flags& flags) { return unchecked::Sqrt(a, flags); });
}

void Store(double& target, Extended value)
{
    // Rounding into the double format is the checked step: its overflow is the fault. The
    // rounded number is a double exactly, so reading it out rounds nothing more.
    const Number x(value);
    Number rounded(mpfr_bridge::kDoubleFormat.precision);
    // RaiseFault runs before the assignment below, so an overflow throws while target still holds
    // its old value.
    RaiseFault(mpfr_bridge::Rounded(mpfr_bridge::kDoubleFormat, rounded.get(), value.IsNaN(),
                                    [&] { return mpfr_set(rounded.get(), x.get(), MPFR_RNDN); }));
    target = mpfr_get_d(rounded.get(), MPFR_RNDN);
}

std::int64_t RoundToInteger(Extended value)
{
    const Number x(value);
    // mpfr_get_sj rounds to nearest with ties to even; the magnitude limit below 2^63 keeps the
    // result within std::int64_t.
    return static_cast<std::int64_t>(mpfr_get_sj(x.get(), MPFR_RNDN));
}

} // namespace fpu
