// The extended steps against the processor's own 80-bit arithmetic, where there is one: a
// million random operations of each kind must give the same bits and the same faults. The
// operands are drawn where formats are hardest: every exponent of the format, denormals,
// neighbours of powers of two, the extended and double limits, integers and halves.
#include "ExtendedText.h"
#include "Fpu.h"
#include "PowerOfTen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#if defined(__x86_64__)
#include "LongDouble.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstring>
#endif

namespace {

#if defined(__x86_64__)

constexpr int kOperations = 1000000;

// Random extended operands, a sixth of them of each kind.
class Operands {
public:
    Extended Next()
    {
        const std::uint64_t bits = random_();
        const auto sign = static_cast<std::uint16_t>(bits & 1 ? 0x8000 : 0);
        switch (random_() % 6) {
        case 0: // anywhere in the format
            return Pattern(sign, 1 + static_cast<int>(random_() % 0x7FFE), Extended::kLeadingBit | bits);
        case 1: // denormals, of every length
            return Pattern(sign, 0, bits >> (random_() % 63 + 1));
        case 2: { // neighbours of powers of two, on both sides
            const int exponent = Exponent();
            const std::uint64_t step = bits >> 1 & 3;
            return bits & 8 ? Pattern(sign, exponent, Extended::kLeadingBit + step)
                            : Pattern(sign, std::max(exponent - 1, 1), ~std::uint64_t(0) - step);
        }
        case 3: { // at the limits of the extended and the double formats
            constexpr int kLimits[] = {1,
                                       2,
                                       0x7FFE,
                                       0x7FFD,
                                       Extended::kBias + 1023,
                                       Extended::kBias - 1022,
                                       Extended::kBias - 1074,
                                       Extended::kBias - 1075};
            const int exponent = kLimits[random_() % 8] + static_cast<int>(random_() % 3) - 1;
            return Pattern(sign, std::clamp(exponent, 1, 0x7FFE),
                           ~std::uint64_t(0) << (random_() % 64) | Extended::kLeadingBit);
        }
        case 4: // integers and halves
            return fpu::Div(Extended(static_cast<std::int64_t>(bits) >> (random_() % 63)),
                            1 + static_cast<int>(random_() % 2));
        default: // doubles
            return Extended(std::bit_cast<double>(bits));
        }
    }

    // An operand whose exponent lies near the given one, so that sums cancel and round.
    Extended Near(Extended other)
    {
        const int exponent = other.BiasedExponent() + static_cast<int>(random_() % 130) - 65;
        if (exponent < 1 || exponent > 0x7FFE || random_() % 4 == 0) {
            return Next();
        }
        return Pattern(random_() % 2 ? 0x8000 : 0, exponent, Extended::kLeadingBit | random_());
    }

    std::mt19937_64& Random() { return random_; }

private:
    int Exponent() { return 1 + static_cast<int>(random_() % 0x7FFE); }
    static Extended Pattern(std::uint16_t sign, int exponent, std::uint64_t significand)
    {
        return Extended::FromPattern(static_cast<std::uint16_t>(sign | exponent), significand);
    }
    std::mt19937_64 random_{19800101};
};

// The faults of the x87 status flags, in the catalogue's order.
fpu::Flags X87Flags()
{
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    return (raised & FE_INVALID ? fpu::Flags{fpu::kInvalid} : 0u) |
           (raised & FE_DIVBYZERO ? fpu::Flags{fpu::kZeroDivide} : 0u) |
           (raised & FE_OVERFLOW ? fpu::Flags{fpu::kOverflow} : 0u);
}

std::string Bits(Extended value)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s (%04X %016llX)", Described(value).c_str(), value.SignAndExponent(),
                  static_cast<unsigned long long>(value.Significand()));
    return text;
}

// One result as both computed it: flags must agree, and the bits unless both are NaNs (whose
// payloads are no part of a result: an invalid operation stops the key).
struct Both {
    Extended ours;
    fpu::Flags ourFlags;
    Extended x87;
    fpu::Flags x87Flags;
};

::testing::AssertionResult Agree(const Both& both, const std::string& what)
{
    const bool sameBits = both.ours.SignAndExponent() == both.x87.SignAndExponent() &&
                          both.ours.Significand() == both.x87.Significand();
    if (both.ourFlags == both.x87Flags && (sameBits || (both.ours.IsNaN() && both.x87.IsNaN()))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << what << ": ours " << Bits(both.ours) << " flags " << both.ourFlags
                                         << ", x87 " << Bits(both.x87) << " flags " << both.x87Flags;
}

// Runs a million random cases; each makes its pair of results and says what it computed.
void Compare(const std::function<Both(Operands&, std::string&)>& next)
{
    Operands operands;
    int failures = 0;
    for (int i = 0; i < kOperations && failures < 10; ++i) {
        std::string what;
        const Both both = next(operands, what);
        const auto agreed = Agree(both, what);
        EXPECT_TRUE(agreed);
        failures += agreed ? 0 : 1;
    }
}

using Step = Extended (*)(Extended, Extended, fpu::Flags&);
using X87Step = long double (*)(long double, long double);

Both Binary(Step ours, X87Step x87, Extended a, Extended b)
{
    Both both{};
    both.ours = ours(a, b, both.ourFlags);
    std::feclearexcept(FE_ALL_EXCEPT);
    const volatile long double result = x87(ToLongDouble(a), ToLongDouble(b));
    both.x87Flags = X87Flags();
    both.x87 = FromLongDouble(result);
    return both;
}

struct StepCase {
    const char* name;
    Step ours;
    X87Step x87;
};

void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << c.name;
}

class X87Oracle : public testing::TestWithParam<StepCase> {};

TEST_P(X87Oracle, AgreesBitForBitAndFaultForFault)
{
    Compare([](Operands& operands, std::string& what) {
        const Extended a = operands.Next();
        const Extended b = operands.Random()() % 2 ? operands.Near(a) : operands.Next();
        what = std::string(GetParam().name) + "(" + Described(a) + ", " + Described(b) + ")";
        return Binary(GetParam().ours, GetParam().x87, a, b);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Steps, X87Oracle,
    testing::Values(StepCase{"Add", fpu::unchecked::Add, [](long double a, long double b) { return a + b; }},
                    StepCase{"Sub", fpu::unchecked::Sub, [](long double a, long double b) { return a - b; }},
                    StepCase{"Mul", fpu::unchecked::Mul, [](long double a, long double b) { return a * b; }},
                    StepCase{"Div", fpu::unchecked::Div, [](long double a, long double b) { return a / b; }},
                    StepCase{"Sqrt",
                             [](Extended a, Extended, fpu::Flags& flags) {
                                 return fpu::unchecked::Sqrt(a, flags);
                             },
                             [](long double a, long double) { return std::sqrt(a); }}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// The store into a double: operands around the double range, its subnormals and beyond.
TEST(X87OracleConversions, StoreIntoADouble)
{
    Compare([](Operands& operands, std::string& what) {
        Extended value = operands.Next();
        if (operands.Random()() % 2) {
            const int exponent = Extended::kBias - 1100 + static_cast<int>(operands.Random()() % 2140);
            value = Extended::FromPattern(
                static_cast<std::uint16_t>((value.SignAndExponent() & 0x8000) | exponent),
                Extended::kLeadingBit | operands.Random()());
        }
        what = "Store(" + Described(value) + ")";
        Both both{};
        double stored = 0;
        try {
            fpu::Store(stored, value);
            both.ours = Extended(stored);
        } catch (const EOverflow&) {
            both.ourFlags = fpu::kOverflow;
            both.ours = Extended::Infinity(value.IsNegative());
        }
        std::feclearexcept(FE_ALL_EXCEPT);
        const volatile double x87 = static_cast<double>(ToLongDouble(value));
        both.x87Flags = X87Flags() & fpu::kOverflow; // a NaN passes quietly
        both.x87 = Extended(x87);
        return both;
    });
}

// Integers into the format, and the nearest integer out of it.
TEST(X87OracleConversions, IntegersBothWays)
{
    Compare([](Operands& operands, std::string& what) {
        const auto n = static_cast<std::int64_t>(operands.Random()()) >> (operands.Random()() % 64);
        Extended value = operands.Next();
        if (!value.IsFinite() || value.Abs() >= ExtendedOf("0x1p63")) {
            value = fpu::Div(Extended(n), 1 + static_cast<int>(operands.Random()() % 4));
        }
        what = "integer " + std::to_string(n) + ", nearest integer of " + Described(value);
        const bool integerSide = operands.Random()() % 2;
        Both both{};
        both.ours = integerSide ? Extended(n) : Extended(fpu::RoundToInteger(value));
        both.x87 = FromLongDouble(integerSide ? static_cast<long double>(n)
                                              : static_cast<long double>(std::llrint(ToLongDouble(value))));
        return both;
    });
}

// The power-of-ten scaling, its factors and their order, with the overflow it meets.
TEST(X87OracleConversions, ScalingByPowersOfTen)
{
    Compare([](Operands& operands, std::string& what) {
        const Extended value = operands.Next();
        const int n = static_cast<int>(operands.Random()() % 10239) - 5119;
        what = "Scale(" + Described(value) + ", " + std::to_string(n) + ")";
        Both both{};
        both.ours = power_of_ten::Scale(value, n, both.ourFlags);
        const unsigned magnitude = n < 0 ? -n : n;
        const int powers[] = {static_cast<int>(magnitude % 32), static_cast<int>(magnitude / 32 % 16 * 32),
                              static_cast<int>(magnitude / 512 * 512)};
        std::feclearexcept(FE_ALL_EXCEPT);
        volatile long double x87 = ToLongDouble(value);
        for (const int power : powers) {
            fpu::Flags unused = 0;
            const long double factor = ToLongDouble(power_of_ten::Scale(1, power, unused));
            x87 = n < 0 ? x87 / factor : x87 * factor;
        }
        both.x87Flags = X87Flags() & (fpu::kInvalid | fpu::kOverflow);
        both.ourFlags &= fpu::kInvalid | fpu::kOverflow;
        both.x87 = FromLongDouble(x87);
        return both;
    });
}

#else

TEST(X87Oracle, NeedsTheProcessorsExtendedFormat)
{
    GTEST_SKIP() << "no x87 unit on this processor: the extended steps are checked against it on x86-64";
}

#endif

} // namespace
