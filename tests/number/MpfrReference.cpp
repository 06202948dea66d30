/*
 * Turns an MPFR evaluation into the Outcome a key should give, measures distances between doubles
 * in ulps, and tallies the comparisons. Reference clears MPFR's flags before calling evaluate, so
 * the division-by-zero flag it reads afterwards belongs to that evaluation alone.
 * AccuracyTally::Check is called once per argument and Print once afterwards.
 */
#include "MpfrReference.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>

namespace {
constexpr mpfr_prec_t kReferenceBits = 256;

// A double's position on the line of all doubles: neighbours differ by 1, both zeros are 0.
std::int64_t OrderOf(double value)
{
    const auto bits = std::bit_cast<std::int64_t>(value);
    // Negative patterns are mirrored, so -0 (the sign bit alone) maps to 0 like +0. For example,
    // -kTiny maps to -1 and kTiny to 1, so UlpDistance(-kTiny, kTiny) is 2.
    return bits < 0 ? -(bits & 0x7FFFFFFFFFFFFFFF) : bits;
}
} // namespace

Outcome Reference(const std::function<void(mpfr_ptr result)>& evaluate, Pole pole)
{
    mpfr_t result;
    mpfr_init2(result, kReferenceBits);
    mpfr_clear_flags();
    evaluate(result);
    Outcome outcome;
    if (mpfr_nan_p(result)) {
        outcome.fault = EInvalidOp::kMessage;
    } else if (mpfr_inf_p(result) && mpfr_divby0_p() && pole == Pole::IsFault) {
        outcome.fault = EZeroDivide::kMessage;
    } else {
        outcome.value = mpfr_get_d(result, MPFR_RNDN);
        // An infinite result with the division-by-zero flag set reaches here only for
        // Pole::IsValue, and it keeps its infinity. Any other infinity comes from rounding a
        // finite value beyond the double range, as e^710.
        if (std::isinf(outcome.value) && !mpfr_divby0_p()) {
            outcome.fault = EOverflow::kMessage;
        }
    }
    mpfr_clear(result);
    return outcome;
}

std::uint64_t UlpDistance(double a, double b)
{
    const std::int64_t from = OrderOf(a);
    const std::int64_t to = OrderOf(b);
    return from > to ? static_cast<std::uint64_t>(from - to) : static_cast<std::uint64_t>(to - from);
}

void AccuracyTally::Check(const std::string& arguments, const Outcome& ours, const Outcome& reference)
{
    ++checked_;
    if (!reference.fault.empty()) {
        ++faults_;
        EXPECT_EQ(ours.fault, reference.fault) << name_ << "(" << arguments << ") gave " << ours;
        return;
    }
    if (!ours.fault.empty()) {
        ADD_FAILURE() << name_ << "(" << arguments << ") gave " << ours << " instead of " << reference;
        return;
    }
    const std::uint64_t distance = UlpDistance(ours.value, reference.value);
    EXPECT_LE(distance, ulps_) << name_ << "(" << arguments << ") gave " << ours << ", nearest " << reference;
    worst_ = std::max(worst_, distance);
    // Counts results one or more ulps away from the nearest double, which pass only when ulps_ is
    // at least 1.
    nextToNearest_ += distance != 0;
}

void AccuracyTally::Print() const
{
    std::printf("[  figures ] %s: %d arguments (%d faulting), worst %llu ulp, %d not the nearest double\n",
                name_.c_str(), checked_, faults_, static_cast<unsigned long long>(worst_), nextToNearest_);
}
