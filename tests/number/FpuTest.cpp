/*
 * Tests the fpu operations on extended values. It checks which operations raise which math fault,
 * with underflow and inexact results staying silent, and the exact 80-bit patterns the results
 * must have on any processor. It also checks how Store narrows an extended value into a double.
 * Expected values are written as texts for ExtendedOf, and failures show values through Described.
 */
#include "Fpu.h"

#include "ExtendedText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct FaultCase {
    const char* name;
    std::function<Extended()> step;
    std::string expected; // message of the fault, or empty when the step passes silently
};

// Names the case in test listings.
void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

// Only EMathError is caught, so any other exception escapes the step and fails the test; a step
// that returns normally gives an empty message.
std::string FaultOf(const std::function<Extended()>& step)
{
    try {
        step();
    } catch (const EMathError& fault) {
        return fault.Message();
    }
    return "";
}

class FpuFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(FpuFaults, RaisesTheFaultOfTheStep)
{
    EXPECT_EQ(FaultOf(GetParam().step), GetParam().expected);
    // Whatever happened, the next step starts clean.
    EXPECT_EQ(fpu::Add(1, 2), 3);
}

// Exponent 0x7FFE is the highest finite one, so doubling this value must overflow.
const Extended kHuge = Extended::FromPattern(0x7FFE, ~std::uint64_t(0)); // the largest extended value

INSTANTIATE_TEST_SUITE_P(
    Steps, FpuFaults,
    testing::Values(
        FaultCase{"OneOverZero", [] { return fpu::Div(1, 0); }, "Floating point division by zero"},
        FaultCase{"MinusOneOverZero", [] { return fpu::Div(-1, 0); }, "Floating point division by zero"},
        FaultCase{"ZeroOverZero", [] { return fpu::Div(0, 0); }, "Invalid floating point operation"},
        FaultCase{"RootOfNegative", [] { return fpu::Sqrt(-4); }, "Invalid floating point operation"},
        FaultCase{"ExtendedOverflow", [] { return fpu::Mul(kHuge, 2); }, "Floating point overflow"},
        FaultCase{"UnderflowIsSilent", [] { return fpu::Mul(ExtendedOf("1E-4000"), ExtendedOf("1E-4000")); },
                  ""},
        FaultCase{"InexactIsSilent", [] { return fpu::Div(1, 3); }, ""}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

struct RoundingCase {
    const char* name;
    std::function<Extended()> step;
    std::uint16_t signAndExponent; // the expected result's 80-bit pattern
    std::uint64_t significand;
};

void PrintTo(const RoundingCase& c, std::ostream* out)
{
    *out << c.name;
}

class ExtendedRounding : public testing::TestWithParam<RoundingCase> {};

// The bits every processor must agree on: ties to even at the 64th bit, and gradual underflow
// onto the denormal grid of 2^-16445 with one rounding.
TEST_P(ExtendedRounding, GivesTheExpectedPattern)
{
    // Worked ties: 1 + 2^-64 is half an ulp above 1 (the ulp is 2^-63), so it stays on the even
    // 0x8000000000000000. 0x1.0000000000000002p0 has the odd significand 0x8000000000000001, so
    // the same half ulp rounds it up to 0x8000000000000002.
    const Extended result = GetParam().step();
    // With exponent field 0 a value is its significand times 2^-16445. So 2^-16392 shows as 2^53 =
    // 0x0020000000000000, 2^-16446 is a tie that goes to the even zero, and 0.75 of the smallest
    // rounds up to 1.
    EXPECT_EQ(result.SignAndExponent(), GetParam().signAndExponent) << Described(result);
    EXPECT_EQ(result.Significand(), GetParam().significand) << Described(result);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, ExtendedRounding, testing::Values(
    RoundingCase{"TieRoundsDownToEven",  [] { return fpu::Add(1, ExtendedOf("0x1p-64")); }, 0x3FFF, 0x8000000000000000},
    RoundingCase{"TieRoundsUpToEven",    [] { return fpu::Add(ExtendedOf("0x1.0000000000000002p0"), ExtendedOf("0x1p-64")); },
                                         0x3FFF, 0x8000000000000002},
    RoundingCase{"DivisionRoundsOnce",   [] { return fpu::Div(1, 3); }, 0x3FFD, 0xAAAAAAAAAAAAAAAB},
    RoundingCase{"RootRoundsOnce",       [] { return fpu::Sqrt(2); }, 0x3FFF, 0xB504F333F9DE6484},
    RoundingCase{"DenormalProduct",      [] { return fpu::Mul(ExtendedOf("0x1p-16382"), ExtendedOf("0x1p-10")); },
                                         0x0000, 0x0020000000000000},
    RoundingCase{"DenormalRoundsOnce",   [] { return fpu::Div(ExtendedOf("0x1p-16382"), 3); }, 0x0000, 0x2AAAAAAAAAAAAAAB},
    RoundingCase{"HalfOfSmallestIsZero", [] { return fpu::Mul(ExtendedOf("0x1p-16445"), 0.5); }, 0x0000, 0},
    RoundingCase{"MoreThanHalfRoundsUp", [] { return fpu::Mul(ExtendedOf("0x1p-16445"), 0.75); }, 0x0000, 1},
    RoundingCase{"NegativeZeroProduct",  [] { return fpu::Mul(-1, 0); }, 0x8000, 0}),
    [](const testing::TestParamInfo<RoundingCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(FpuStore, OverflowLeavesTheTargetAsItWas)
{
    // 1E400 exceeds the double range of about 1.8E308, so Store throws EOverflow and the target
    // keeps 42.
    double target = 42;
    EXPECT_THROW(fpu::Store(target, ExtendedOf("1E400")), EOverflow);
    EXPECT_EQ(target, 42);
}

TEST(FpuStore, RoundsToDoubleAndKeepsTinyValuesWithoutFault)
{
    double target = 0;
    // 1e-160 squared is about 1e-320, below DBL_MIN but above the smallest denormal, so it is
    // stored as a subnormal with no fault.
    fpu::Store(target, fpu::Mul(1e-160, 1e-160));
    EXPECT_GT(target, 0);
    EXPECT_LT(target, std::numeric_limits<double>::min()); // subnormal
    // 1E-400 is under half the smallest denormal of about 4.9E-324, so it rounds to zero, also
    // without a fault.
    fpu::Store(target, ExtendedOf("1E-400"));
    EXPECT_EQ(target, 0);
    // An infinity given as input is stored as infinity without raising the overflow fault.
    fpu::Store(target, Extended::Infinity());
    EXPECT_TRUE(std::isinf(target));
}

} // namespace
