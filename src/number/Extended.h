// The calculator's working number: a binary floating-point value with a 64-bit significand
// and the exponent range of the 80-bit extended format, gradual underflow included. It is
// held as that format's fields (sign, biased 15-bit exponent, significand with its explicit
// leading bit), written out as integers, so that the same value has the same bits on every
// processor. Building, comparing and negating a value is exact and needs no arithmetic; every
// rounding step goes through fpu (Fpu.h).
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

class Extended {
public:
    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kMaxBiasedExponent = 0x7FFF; // infinities and NaNs
    static constexpr std::uint64_t kLeadingBit = std::uint64_t(1) << 63;

    constexpr Extended() = default; // +0

    // Exact: every double and every integer of up to 64 bits is an extended value.
    constexpr Extended(double x);
    constexpr Extended(int n) : Extended(static_cast<std::int64_t>(n)) {}
    constexpr explicit Extended(std::int64_t n)
        : Extended(n < 0, n < 0 ? 0 - static_cast<std::uint64_t>(n) : n)
    {
    }
    constexpr explicit Extended(std::uint64_t n) : Extended(false, n) {}

    // The value of an 80-bit pattern: the word with the sign and the biased exponent, and the
    // significand with its explicit leading bit.
    static constexpr Extended FromPattern(std::uint16_t signAndExponent, std::uint64_t significand)
    {
        Extended value;
        value.signAndExponent_ = signAndExponent;
        value.significand_ = significand;
        return value;
    }
    static constexpr Extended Infinity(bool negative = false)
    {
        return FromPattern(static_cast<std::uint16_t>(kMaxBiasedExponent | (negative ? 0x8000 : 0)),
                           kLeadingBit);
    }
    static constexpr Extended NaN()
    {
        return FromPattern(kMaxBiasedExponent, kLeadingBit | (kLeadingBit >> 1));
    }

    constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }
    constexpr int BiasedExponent() const { return signAndExponent_ & kMaxBiasedExponent; }

    constexpr bool IsNegative() const { return (signAndExponent_ & 0x8000) != 0; }
    constexpr bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }
    constexpr bool IsInfinite() const
    {
        return BiasedExponent() == kMaxBiasedExponent && significand_ == kLeadingBit;
    }
    constexpr bool IsNaN() const
    {
        return BiasedExponent() == kMaxBiasedExponent && significand_ != kLeadingBit;
    }
    constexpr bool IsFinite() const { return BiasedExponent() != kMaxBiasedExponent; }

    // ⌊log2 |x|⌋ of a finite normal value.
    constexpr int BinaryExponent() const { return BiasedExponent() - kBias; }

    // Sign changes are exact.
    constexpr Extended operator-() const
    {
        return FromPattern(static_cast<std::uint16_t>(signAndExponent_ ^ 0x8000), significand_);
    }
    constexpr Extended Abs() const
    {
        return FromPattern(static_cast<std::uint16_t>(signAndExponent_ & 0x7FFF), significand_);
    }

    // The numerical order: both zeros are equal, a NaN is unordered.
    friend constexpr bool operator==(const Extended& a, const Extended& b)
    {
        return a.Compare(b) == std::partial_ordering::equivalent;
    }
    friend constexpr std::partial_ordering operator<=>(const Extended& a, const Extended& b)
    {
        return a.Compare(b);
    }

private:
    constexpr Extended(bool negative, std::uint64_t magnitude)
    {
        if (magnitude != 0) {
            const int shift = std::countl_zero(magnitude);
            significand_ = magnitude << shift;
            signAndExponent_ = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (kBias + 63 - shift));
        }
    }

    constexpr std::partial_ordering Compare(const Extended& other) const
    {
        if (IsNaN() || other.IsNaN()) {
            return std::partial_ordering::unordered;
        }
        if (IsZero() && other.IsZero()) {
            return std::partial_ordering::equivalent;
        }
        if (IsNegative() != other.IsNegative()) {
            return IsNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
        }
        // Magnitudes order as (biased exponent, significand): a denormal's significand lies
        // below the leading bit that every normal significand has.
        std::partial_ordering magnitude = BiasedExponent() <=> other.BiasedExponent();
        if (magnitude == 0) {
            magnitude = significand_ <=> other.significand_;
        }
        return IsNegative() ? 0 <=> magnitude : magnitude;
    }

    std::uint16_t signAndExponent_ = 0;
    std::uint64_t significand_ = 0;
};

constexpr Extended::Extended(double x)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto sign = static_cast<std::uint16_t>(bits >> 63 << 15);
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    if (field == 0x7FF) {
        *this = fraction == 0 ? Infinity(sign != 0) : NaN();
        return;
    }
    if (field == 0) {
        // Zero keeps its sign; a double denormal is fraction × 2^−1074, a normal extended value.
        *this = Extended(sign != 0, fraction);
        signAndExponent_ = static_cast<std::uint16_t>(fraction == 0 ? sign : signAndExponent_ - 1074);
        return;
    }
    signAndExponent_ = static_cast<std::uint16_t>(sign | (field - 1023 + kBias));
    significand_ = kLeadingBit | (fraction << 11);
}
