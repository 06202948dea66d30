// Which arguments stop a one-operand key with which fault, counting the store of its result
// into a double as the key does. Only the three faults of the processor conditions arise, and
// only where the function is undefined or its value lies beyond the double range.
#include "AngleConversions.h"
#include "BasicFunctions.h"
#include "ExponentialFunctions.h"
#include "HyperbolicFunctions.h"
#include "StoredOutcome.h"
#include "TrigonometricFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

// One expectation per case: Stored runs compute, stores the key's result into a double, and
// reports a fault message, which must equal fault exactly. The test instance takes its name from
// name.
struct FaultCase {
    const char* name;
    std::function<Extended()> compute;
    std::string fault; // the message expected, empty when the result is stored
};

// Names the case in test listings and failure reports.
void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

// There are no members. Each FaultCase becomes its own test instance, so one failing argument does
// not hide the others.
class FunctionFaults : public testing::TestWithParam<FaultCase> {};

// Both checks run for every case, so the cases that store a value also confirm that a following
// Reciprocal(4) is unaffected. Since 0.25 is exact in binary, the equality can only fail if the
// later call is disturbed.
TEST_P(FunctionFaults, FaultsExactlyWhereTheFunctionFails)
{
    // Strings compare exactly, so a fault of the wrong kind fails just as a missing or unexpected
    // one does. An expected kNone demands an empty fault, meaning the result was stored.
    EXPECT_EQ(Stored(GetParam().compute).fault, GetParam().fault);
    // A fault leaves no flag behind for the next step.
    EXPECT_EQ(Stored([] { return Reciprocal(4); }).value, 0.25);
}

constexpr double kMax = std::numeric_limits<double>::max();
// The smallest subnormal is 2^-1074. Its reciprocal, and its cotangent (close to 1/x for tiny x),
// are about 2^1074, far past the largest double near 2^1024, hence the overflows. DegToRad(kTiny)
// instead shrinks it below half of kTiny, so it rounds to zero with no fault.
constexpr double kTiny = std::numeric_limits<double>::denorm_min();
// The expected messages are read from the exception types, so they follow any change to their
// text. kInvalid is for arguments outside the domain, as the logarithm of a negative number or the
// arc sine of 2.
const std::string kInvalid = EInvalidOp::kMessage;
// Division by zero is expected at poles the exact function reaches, as 1/0, cot(0) and ln(0), with
// either sign of zero.
const std::string kZeroDivide = EZeroDivide::kMessage;
// Overflow covers values past only the double range and values past the extended range as well, as
// e^12000 and cosh(1e300).
const std::string kOverflow = EOverflow::kMessage;
// Empty, to match the empty fault of an outcome that stored its value. This includes infinite
// results such as InverseHyperbolicTangent(±1) and results below the smallest double, as
// Square(1e-200) = 1e-400, which underflow without a fault.
const std::string kNone;

// clang-format off
INSTANTIATE_TEST_SUITE_P(OneOperand, FunctionFaults, testing::Values(
    FaultCase{"ReciprocalOfZero",             [] { return Reciprocal(0); }, kZeroDivide},
    FaultCase{"ReciprocalOfMinusZero",        [] { return Reciprocal(-0.0); }, kZeroDivide},
    FaultCase{"ReciprocalBeyondDoubles",      [] { return Reciprocal(5.5e-309); }, kOverflow},
    FaultCase{"ReciprocalOfSmallestDouble",   [] { return Reciprocal(kTiny); }, kOverflow},
    FaultCase{"ReciprocalJustWithinDoubles",  [] { return Reciprocal(5.6e-309); }, kNone},
    FaultCase{"CotangentOfZero",              [] { return Cotangent(0); }, kZeroDivide},
    FaultCase{"CotangentOfMinusZero",         [] { return Cotangent(-0.0); }, kZeroDivide},
    FaultCase{"CotangentBeyondDoubles",       [] { return Cotangent(kTiny); }, kOverflow},
    FaultCase{"SquareBeyondDoubles",          [] { return Square(1e155); }, kOverflow},
    FaultCase{"SquareWithinDoubles",          [] { return Square(1e154); }, kNone},
    FaultCase{"SquareUnderflowsSilently",     [] { return Square(1e-200); }, kNone},
    FaultCase{"CubeBeyondDoubles",            [] { return Cube(-1e103); }, kOverflow},
    FaultCase{"ExpBeyondDoubles",             [] { return Exponential(710); }, kOverflow},
    FaultCase{"ExpBeyondExtended",            [] { return Exponential(12000); }, kOverflow},
    FaultCase{"ExpWithinDoubles",             [] { return Exponential(709); }, kNone},
    FaultCase{"ExpUnderflowsSilently",        [] { return Exponential(-12000); }, kNone},
    FaultCase{"CoshBeyondDoubles",            [] { return HyperbolicCosine(711); }, kOverflow},
    FaultCase{"CoshOfNegativeBeyondDoubles",  [] { return HyperbolicCosine(-711); }, kOverflow},
    FaultCase{"CoshBeyondExtended",           [] { return HyperbolicCosine(1e300); }, kOverflow},
    FaultCase{"CoshWithinDoubles",            [] { return HyperbolicCosine(710); }, kNone},
    FaultCase{"SinhBeyondDoubles",            [] { return HyperbolicSine(-711); }, kOverflow},
    FaultCase{"SinhBeyondExtended",           [] { return HyperbolicSine(12000); }, kOverflow},
    FaultCase{"CycleToRadBeyondDoubles",      [] { return CycleToRad(1e308); }, kOverflow},
    FaultCase{"RadToDegBeyondDoubles",        [] { return RadToDeg(3.14e306); }, kOverflow},
    FaultCase{"RadToGradBeyondDoubles",       [] { return RadToGrad(2.83e306); }, kOverflow},
    FaultCase{"LnOfZero",                     [] { return NaturalLog(0); }, kZeroDivide},
    FaultCase{"LnOfMinusZero",                [] { return NaturalLog(-0.0); }, kZeroDivide},
    FaultCase{"LnOfNegative",                 [] { return NaturalLog(-kTiny); }, kInvalid},
    FaultCase{"Log2OfZero",                   [] { return Log2(0); }, kZeroDivide},
    FaultCase{"Log2OfNegative",               [] { return Log2(-1); }, kInvalid},
    FaultCase{"ArcosAboveOne",                [] { return ArcCosine(std::nextafter(1.0, 2.0)); }, kInvalid},
    FaultCase{"ArcosBelowMinusOne",           [] { return ArcCosine(-2); }, kInvalid},
    FaultCase{"ArcosOfMinusOne",              [] { return ArcCosine(-1); }, kNone},
    FaultCase{"ArsinAboveOne",                [] { return ArcSine(2); }, kInvalid},
    FaultCase{"ArsinOfOne",                   [] { return ArcSine(1); }, kNone},
    FaultCase{"ArtanhAboveOne",               [] { return InverseHyperbolicTangent(std::nextafter(1.0, 2.0)); }, kInvalid},
    FaultCase{"ArtanhBelowMinusOne",          [] { return InverseHyperbolicTangent(-kMax); }, kInvalid},
    FaultCase{"ArtanhOfOneIsInfinity",        [] { return InverseHyperbolicTangent(1); }, kNone},
    FaultCase{"ArtanhOfMinusOneIsInfinity",   [] { return InverseHyperbolicTangent(-1); }, kNone},
    FaultCase{"ArcoshBelowOne",               [] { return InverseHyperbolicCosine(std::nextafter(1.0, 0.0)); }, kInvalid},
    FaultCase{"ArcoshOfZero",                 [] { return InverseHyperbolicCosine(0); }, kInvalid},
    FaultCase{"ArcoshOfMinusOne",             [] { return InverseHyperbolicCosine(-1); }, kInvalid},
    FaultCase{"ArcoshOfMinusTwo",             [] { return InverseHyperbolicCosine(-2); }, kInvalid},
    FaultCase{"ArcoshOfOne",                  [] { return InverseHyperbolicCosine(1); }, kNone},
    FaultCase{"SqrtOfNegative",               [] { return SquareRoot(-16); }, kInvalid},
    FaultCase{"SqrtOfMinusZero",              [] { return SquareRoot(-0.0); }, kNone},
    // Nothing else faults: large and awkward arguments give values.
    FaultCase{"TangentNearHalfPi",            [] { return Tangent(1.5707963267948966); }, kNone},
    FaultCase{"TangentOfHuge",                [] { return Tangent(1e19); }, kNone},
    FaultCase{"CotangentOfHuge",              [] { return Cotangent(kMax); }, kNone},
    FaultCase{"SineOfHuge",                   [] { return Sine(1e300); }, kNone},
    FaultCase{"CosineOfHuge",                 [] { return Cosine(-kMax); }, kNone},
    FaultCase{"TanhOfHuge",                   [] { return HyperbolicTangent(11357); }, kNone},
    FaultCase{"TanhOfLargest",                [] { return HyperbolicTangent(-kMax); }, kNone},
    FaultCase{"ArsinhWithoutCancellation",    [] { return InverseHyperbolicSine(-1e10); }, kNone},
    FaultCase{"ArsinhOfLargest",              [] { return InverseHyperbolicSine(-kMax); }, kNone},
    FaultCase{"ArctgOfLargest",               [] { return ArcTangent(kMax); }, kNone},
    FaultCase{"FloorOfHuge",                  [] { return Floor(1e19); }, kNone},
    FaultCase{"FloorOfLargest",               [] { return Floor(-kMax); }, kNone},
    FaultCase{"NegateLargest",                [] { return Negate(kMax); }, kNone},
    FaultCase{"DegToRadOfLargest",            [] { return DegToRad(kMax); }, kNone},
    FaultCase{"GradToRadOfLargest",           [] { return GradToRad(kMax); }, kNone},
    FaultCase{"RadToCycleOfLargest",          [] { return RadToCycle(kMax); }, kNone},
    FaultCase{"DegToRadUnderflowsSilently",   [] { return DegToRad(kTiny); }, kNone},
    FaultCase{"Pi",                           [] { return Pi(); }, kNone}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
