// Known values of the one-operand keys, as the stored doubles the display will show.
#include "AngleConversions.h"
#include "BasicFunctions.h"
#include "ExponentialFunctions.h"
#include "ExtendedText.h"
#include "HyperbolicFunctions.h"
#include "StoredOutcome.h"
#include "TrigonometricFunctions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace {

// One known result. expected is compared bit for bit with the stored double, so its sign of zero
// and its infinities matter: Tangent(0) expects +0, and -0 would fail.
struct ValueCase {
    const char* name;
    std::function<Extended()> compute;
    double expected;
};

// Names the case in test listings and failure reports.
void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.name;
}

class FunctionValues : public testing::TestWithParam<ValueCase> {};

TEST_P(FunctionValues, StoresTheExpectedDouble)
{
    // Stored evaluates compute and rounds its extended result to a double as the key does,
    // returning the value and any fault message.
    const Outcome outcome = Stored(GetParam().compute);
    // ASSERT ends the case on a fault, so a faulting key reports only its message rather than a
    // second, value mismatch as well.
    ASSERT_EQ(outcome.fault, "");
    // Comparing bit patterns, unlike ==, tells -0 from +0. The streamed doubles show both values
    // when they differ.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(outcome.value), std::bit_cast<std::uint64_t>(GetParam().expected))
        << outcome.value << " instead of " << GetParam().expected;
}

// The infinities expected from InverseHyperbolicTangent(±1), which store a value rather than
// fault.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Scaling kPi by 2, 1/2 and 1/4 is exact, so the expected values for CycleToRad(1), ArcSine(1) and
// ArcTangent(1) are exactly those multiples of this double.
constexpr double kPi = 3.141592653589793;

// clang-format off
INSTANTIATE_TEST_SUITE_P(OneOperand, FunctionValues, testing::Values(
    ValueCase{"PiIsTheDoubleNearestPi",       [] { return Pi(); }, std::bit_cast<double>(0x400921FB54442D18ull)},
    ValueCase{"SineNearPi",                   [] { return Sine(kPi); }, 1.2246467991473532e-16},
    ValueCase{"SineOfHuge",                   [] { return Sine(1e19); }, -0.9270631660486504},
    ValueCase{"CosineOfHuge",                 [] { return Cosine(1e19); }, -0.37490516955071784},
    ValueCase{"TangentOfZero",                [] { return Tangent(0); }, 0},
    ValueCase{"ArcTangentOfOne",              [] { return ArcTangent(1); }, kPi / 4},
    ValueCase{"ArcCosineOfMinusOne",          [] { return ArcCosine(-1); }, kPi},
    ValueCase{"ArcSineOfOne",                 [] { return ArcSine(1); }, kPi / 2},
    ValueCase{"ExpOfZero",                    [] { return Exponential(0); }, 1},
    ValueCase{"ExpBelowDoubles",              [] { return Exponential(-1000); }, 0},
    ValueCase{"Log2OfEight",                  [] { return Log2(8); }, 3},
    ValueCase{"LnOfOne",                      [] { return NaturalLog(1); }, 0},
    ValueCase{"SinhOfTiny",                   [] { return HyperbolicSine(1e-17); }, 1e-17},
    ValueCase{"CoshOfTiny",                   [] { return HyperbolicCosine(1e-16); }, 1},
    ValueCase{"TanhOfTiny",                   [] { return HyperbolicTangent(1e-17); }, 1e-17},
    ValueCase{"TanhOfHuge",                   [] { return HyperbolicTangent(11357); }, 1},
    ValueCase{"ArsinhOfLargeNegative",        [] { return InverseHyperbolicSine(-1e10); }, -23.718998110500402},
    ValueCase{"ArcoshOfOne",                  [] { return InverseHyperbolicCosine(1); }, 0},
    ValueCase{"ArtanhOfHalf",                 [] { return InverseHyperbolicTangent(0.5); }, 0.5493061443340549},
    ValueCase{"ArtanhOfOne",                  [] { return InverseHyperbolicTangent(1); }, kInfinity},
    ValueCase{"ArtanhOfMinusOne",             [] { return InverseHyperbolicTangent(-1); }, -kInfinity},
    ValueCase{"NegateSeven",                  [] { return Negate(7); }, -7},
    ValueCase{"ReciprocalOfFour",             [] { return Reciprocal(4); }, 0.25},
    ValueCase{"SquareOfLargeWithinDoubles",   [] { return Square(1e154); }, 1e308},
    ValueCase{"SquareIntoSubnormals",         [] { return Square(1e-160); }, 9.99988867182683e-321},
    ValueCase{"SquareRootOfSixteen",          [] { return SquareRoot(16); }, 4},
    ValueCase{"DegToRadOfHalfTurn",           [] { return DegToRad(180); }, kPi},
    ValueCase{"GradToRadOfHalfTurn",          [] { return GradToRad(200); }, kPi},
    ValueCase{"CycleToRadOfOneTurn",          [] { return CycleToRad(1); }, 2 * kPi},
    ValueCase{"RadToCycleOfHalfTurn",         [] { return RadToCycle(kPi); }, 0.5},
    ValueCase{"RadToDegOfHalfTurn",           [] { return RadToDeg(kPi); }, 180},
    ValueCase{"RadToGradOfHalfTurn",          [] { return RadToGrad(kPi); }, 200},
    // The exact floor over the whole range, beyond 32-bit integers too.
    ValueCase{"FloorOfPositiveHalf",          [] { return Floor(2.5); }, 2},
    ValueCase{"FloorOfNegativeHalf",          [] { return Floor(-2.5); }, -3},
    ValueCase{"FloorOfMinusHalf",             [] { return Floor(-0.5); }, -1},
    ValueCase{"FloorBelowInt32Max",           [] { return Floor(2147483647.5); }, 2147483647},
    ValueCase{"FloorAboveInt32Max",           [] { return Floor(2147483648); }, 2147483648},
    ValueCase{"FloorOfThreeBillion",          [] { return Floor(3000000000); }, 3000000000},
    ValueCase{"FloorBelowInt32Min",           [] { return Floor(-2147483648.5); }, -2147483649},
    ValueCase{"FloorOfHuge",                  [] { return Floor(1e19); }, 1e19},
    ValueCase{"FloorOfMinusTwoToThe63",       [] { return Floor(-0x1p63); }, -0x1p63}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });
// clang-format on

// The angle factors are those of the extended pi with 180, 200 and 2, each rounded once; the
// conversion of 1 returns the factor itself, before any rounding to a double.
TEST(AngleFactors, AreTheExtendedPiQuotientsRoundedOnce)
{
    // The decimal carries about 36 digits, well past the roughly 19 that 64 significand bits
    // resolve, so its rounding to extended is decided by pi itself.
    const Extended pi = ExtendedOf("3.14159265358979323846264338327950288"); // the extended value nearest pi
    // Doubling only raises the exponent, so twoPi is exactly twice pi, with no rounding of its
    // own.
    const Extended twoPi = fpu::Mul(2, pi);
    // EXPECT_EQ compares extended values, so a factor one extended ulp off fails here even when
    // both would round to the same double.
    EXPECT_EQ(CycleToRad(1), twoPi);
    // pi / 180 is a single division. Building the factor in two steps, as (pi / 18) / 10, could
    // round twice and differ in the last bit.
    EXPECT_EQ(DegToRad(1), fpu::Div(pi, 180));
    EXPECT_EQ(GradToRad(1), fpu::Div(pi, 200));
    // One rounding of 1 / (2 pi), since twoPi itself is exact.
    EXPECT_EQ(RadToCycle(1), fpu::Div(1, twoPi));
    // 180 / pi rounded once. The reciprocal of the DegToRad factor would involve two roundings and
    // need not match.
    EXPECT_EQ(RadToDeg(1), fpu::Div(180, pi));
    EXPECT_EQ(RadToGrad(1), fpu::Div(200, pi));
}

} // namespace
