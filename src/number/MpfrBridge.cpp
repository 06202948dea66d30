#include "MpfrBridge.h"

#include <bit>

namespace mpfr_bridge {

namespace {

// The extended exponent, in MPFR's convention, of the smallest normal value 2^−16382.
constexpr mpfr_exp_t kSmallestNormalExponent = 1 - Extended::kBias + 1;

static_assert(GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32, "limbs of 32 or 64 bits");

// The significand in MPFR's limbs: least significant limb first.
void WriteSignificand(mp_limb_t* limbs, std::uint64_t significand)
{
    for (int i = 0; i < 64 / GMP_NUMB_BITS; ++i) {
        limbs[i] = static_cast<mp_limb_t>(significand >> (i * GMP_NUMB_BITS));
    }
}

std::uint64_t ReadSignificand(const mp_limb_t* limbs)
{
    std::uint64_t significand = 0;
    for (int i = 0; i < 64 / GMP_NUMB_BITS; ++i) {
        significand |= std::uint64_t(limbs[i]) << (i * GMP_NUMB_BITS);
    }
    return significand;
}

} // namespace

Number::Number(mpfr_prec_t precision)
{
    mpfr_custom_init(limbs_, precision);
    mpfr_custom_init_set(value_, MPFR_NAN_KIND, 0, precision, limbs_);
}

Number::Number(Extended value)
{
    constexpr mpfr_prec_t precision = kExtendedFormat.precision;
    mpfr_custom_init(limbs_, precision);
    const int sign = value.IsNegative() ? -1 : 1;
    if (value.IsNaN()) {
        mpfr_custom_init_set(value_, MPFR_NAN_KIND, 0, precision, limbs_);
    } else if (value.IsInfinite()) {
        mpfr_custom_init_set(value_, sign * MPFR_INF_KIND, 0, precision, limbs_);
    } else if (value.IsZero()) {
        mpfr_custom_init_set(value_, sign * MPFR_ZERO_KIND, 0, precision, limbs_);
    } else {
        // MPFR keeps the significand normalised: a denormal moves its leading bit up.
        const int shift = std::countl_zero(value.Significand());
        const mpfr_exp_t exponent = value.BiasedExponent() == 0
                                        ? kSmallestNormalExponent - shift
                                        : value.BiasedExponent() - Extended::kBias + 1;
        WriteSignificand(limbs_, value.Significand() << shift);
        mpfr_custom_init_set(value_, sign * MPFR_REGULAR_KIND, exponent, precision, limbs_);
    }
}

Extended Number::ToExtended() const
{
    const bool negative = mpfr_signbit(value_) != 0;
    if (mpfr_nan_p(value_)) {
        return Extended::NaN();
    }
    if (mpfr_inf_p(value_)) {
        return Extended::Infinity(negative);
    }
    if (mpfr_zero_p(value_)) {
        return negative ? -Extended() : Extended();
    }
    const mpfr_exp_t exponent = mpfr_get_exp(value_);
    std::uint64_t significand = ReadSignificand(limbs_);
    int biased = 0;
    if (exponent >= kSmallestNormalExponent) {
        biased = static_cast<int>(exponent - 1 + Extended::kBias);
    } else {
        // On the subnormal grid already: the shift drops only zero bits.
        significand >>= kSmallestNormalExponent - exponent;
    }
    return Extended::FromPattern(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand);
}

RoundingScope::RoundingScope() : savedMin_(mpfr_get_emin()), savedMax_(mpfr_get_emax())
{
    // Every operand of the core's, extended or double, lies in the extended range, as MPFR
    // requires of its inputs; a double result is narrowed into its own range in Finish.
    mpfr_set_emin(kExtendedFormat.emin);
    mpfr_set_emax(kExtendedFormat.emax);
    mpfr_clear_flags();
}

RoundingScope::~RoundingScope()
{
    mpfr_set_emin(savedMin_);
    mpfr_set_emax(savedMax_);
}

fpu::Flags RoundingScope::Finish(const Format& format, mpfr_ptr result, int ternary, bool operandWasNaN)
{
    if (format.emin != kExtendedFormat.emin) {
        mpfr_set_emin(format.emin);
        mpfr_set_emax(format.emax);
        ternary = mpfr_check_range(result, ternary, MPFR_RNDN);
    }
    mpfr_subnormalize(result, ternary, MPFR_RNDN);
    const mpfr_flags_t raised = mpfr_flags_save();
    fpu::Flags flags = 0;
    if ((raised & MPFR_FLAGS_NAN) != 0 && !operandWasNaN) {
        flags |= fpu::kInvalid;
    }
    if ((raised & MPFR_FLAGS_DIVBY0) != 0) {
        flags |= fpu::kZeroDivide;
    }
    if ((raised & MPFR_FLAGS_OVERFLOW) != 0) {
        flags |= fpu::kOverflow;
    }
    return flags;
}

} // namespace mpfr_bridge
