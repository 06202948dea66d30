// The keys' computations over operands of every bit pattern but NaN (which no conversion
// yields): each returns or raises one of the three arithmetic faults, nothing else; a result
// stored into a double is never NaN, the store faults only beyond the double range, and from
// finite operands only the inverse hyperbolic tangent at 1 and -1 stores an infinity.
//
// Input: one byte choosing the computation, then the double x, the double y and the 32-bit
// integer n (missing bytes are zero). The second operand of "=" is y scaled by 2^(n mod 16384),
// an extended value as ParseFloat may return it.
#include "AngleConversions.h"
#include "BasicFunctions.h"
#include "BinaryOperations.h"
#include "ExponentialFunctions.h"
#include "FuzzText.h"
#include "HyperbolicFunctions.h"
#include "LongDouble.h"
#include "Percent.h"
#include "Require.h"
#include "TrigonometricFunctions.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The decoded input: x and y are the raw bytes of two doubles, n those of a 32-bit integer, and
// second is derived from y and n before any computation runs.
struct Operands {
    double x;
    double y;
    std::int32_t n;
    // y scaled by 2^(n % 16384). C++ % keeps n's sign, so the shift lies in -16383 to 16383: y =
    // 1.5 with n = 16385 gives 1.5 * 2^1 = 3. This is how values beyond the double range, or
    // infinite ones, reach "=".
    Extended second;
};

// One row of the table: the label used in failure details, the computation over the decoded
// operands, and whether it may store an infinity from finite operands.
struct Computation {
    const char* name;
    Extended (*compute)(const Operands&);
    // Even when true, a stored infinity from finite operands passes only if |x| is exactly 1; only
    // the inverse hyperbolic tangent row sets it.
    bool mayStoreInfinityFromFinite;
};

// clang-format off
constexpr Computation kComputations[] = {
    {"Negate",                   [](const Operands& o) { return Negate(o.x); }, false},
    {"Reciprocal",               [](const Operands& o) { return Reciprocal(o.x); }, false},
    {"Square",                   [](const Operands& o) { return Square(o.x); }, false},
    {"Cube",                     [](const Operands& o) { return Cube(o.x); }, false},
    {"SquareRoot",               [](const Operands& o) { return SquareRoot(o.x); }, false},
    {"Floor",                    [](const Operands& o) { return Floor(o.x); }, false},
    {"Pi",                       [](const Operands&) { return Pi(); }, false},
    {"Sine",                     [](const Operands& o) { return Sine(o.x); }, false},
    {"Cosine",                   [](const Operands& o) { return Cosine(o.x); }, false},
    {"Tangent",                  [](const Operands& o) { return Tangent(o.x); }, false},
    {"Cotangent",                [](const Operands& o) { return Cotangent(o.x); }, false},
    {"ArcTangent",               [](const Operands& o) { return ArcTangent(o.x); }, false},
    {"ArcCosine",                [](const Operands& o) { return ArcCosine(o.x); }, false},
    {"ArcSine",                  [](const Operands& o) { return ArcSine(o.x); }, false},
    {"Exponential",              [](const Operands& o) { return Exponential(o.x); }, false},
    {"NaturalLog",               [](const Operands& o) { return NaturalLog(o.x); }, false},
    {"Log2",                     [](const Operands& o) { return Log2(o.x); }, false},
    {"HyperbolicSine",           [](const Operands& o) { return HyperbolicSine(o.x); }, false},
    {"HyperbolicCosine",         [](const Operands& o) { return HyperbolicCosine(o.x); }, false},
    {"HyperbolicTangent",        [](const Operands& o) { return HyperbolicTangent(o.x); }, false},
    {"InverseHyperbolicSine",    [](const Operands& o) { return InverseHyperbolicSine(o.x); }, false},
    {"InverseHyperbolicCosine",  [](const Operands& o) { return InverseHyperbolicCosine(o.x); }, false},
    {"InverseHyperbolicTangent", [](const Operands& o) { return InverseHyperbolicTangent(o.x); }, true},
    {"CycleToRad",               [](const Operands& o) { return CycleToRad(o.x); }, false},
    {"DegToRad",                 [](const Operands& o) { return DegToRad(o.x); }, false},
    {"GradToRad",                [](const Operands& o) { return GradToRad(o.x); }, false},
    {"RadToCycle",               [](const Operands& o) { return RadToCycle(o.x); }, false},
    {"RadToDeg",                 [](const Operands& o) { return RadToDeg(o.x); }, false},
    {"RadToGrad",                [](const Operands& o) { return RadToGrad(o.x); }, false},
    {"Calculate +",              [](const Operands& o) { return Calculate('+', o.x, o.second); }, false},
    {"Calculate -",              [](const Operands& o) { return Calculate('-', o.x, o.second); }, false},
    {"Calculate *",              [](const Operands& o) { return Calculate('*', o.x, o.second); }, false},
    {"Calculate /",              [](const Operands& o) { return Calculate('/', o.x, o.second); }, false},
    {"Power",                    [](const Operands& o) { return Power(o.x, o.n); }, false},
    {"Hypotenuse",               [](const Operands& o) { return Hypotenuse(o.x, o.n); }, false},
    {"Percent +",                [](const Operands& o) { return Percent('+', o.x, o.y); }, false},
    {"Percent -",                [](const Operands& o) { return Percent('-', o.x, o.y); }, false},
    {"Percent *",                [](const Operands& o) { return Percent('*', o.x, o.y); }, false},
    {"Percent /",                [](const Operands& o) { return Percent('/', o.x, o.y); }, false},
    {"Percent, no operator",     [](const Operands& o) { return Percent(0, o.x, o.y); }, false},
};
// clang-format on

constexpr std::size_t kCount = sizeof kComputations / sizeof kComputations[0];

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    // 21 bytes, zeroed first, so a short input leaves the trailing fields zero and extra bytes are
    // ignored: a 5-byte input fills four bytes of x, with y = 0 and n = 0.
    unsigned char bytes[1 + 8 + 8 + 4] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    Operands operands{};
    std::memcpy(&operands.x, bytes + 1, 8);
    std::memcpy(&operands.y, bytes + 9, 8);
    std::memcpy(&operands.n, bytes + 17, 4);
    // NaN operands end the run without any check, so no computation ever sees a NaN x or y.
    if (std::isnan(operands.x) || std::isnan(operands.y)) {
        return 0;
    }
    // ldexp works on long double, so y is widened before scaling. A y near the double maximum with
    // a large positive shift exceeds even that range and becomes infinite, which is why
    // finiteOperands below also tests second.
    operands.second = FromLongDouble(std::ldexp(static_cast<long double>(operands.y), operands.n % 16384));
    // The first byte modulo the 40 rows picks the computation; byte 45 gives 45 % 40 = 5, the
    // Floor row.
    const Computation& computation = kComputations[bytes[0] % kCount];
    const std::string detail = std::string(computation.name) + " of x = " + Described(operands.x) +
                               ", y = " + Described(operands.y) + ", n = " + std::to_string(operands.n);

    Extended result = 0;
    // The three arithmetic faults are accepted outcomes and end the run; any other exception
    // escapes this function and terminates the process, which the fuzzer reports.
    try {
        result = computation.compute(operands);
    } catch (const EInvalidOp&) {
        return 0;
    } catch (const EZeroDivide&) {
        return 0;
    } catch (const EOverflow&) {
        return 0;
    }
    double stored = 0;
    // Storing into a double is a second place a fault may arise, separate from the computation
    // itself.
    try {
        fpu::Store(stored, result);
    } catch (const EOverflow&) {
        // An overflow on the store is accepted only if the extended result really lies beyond
        // DBL_MAX in magnitude.
        Require(result.Abs() > DBL_MAX, "the store faults only beyond the double range",
                detail + ", result " + Described(ToLongDouble(result)));
        return 0;
    }
    // No NaN may survive the store, whatever the operands, including infinite ones.
    Require(!std::isnan(stored), "no NaN is stored", detail);
    // Finiteness is judged on all three operands, because second can be infinite even when y is
    // finite.
    const bool finiteOperands =
        std::isfinite(operands.x) && std::isfinite(operands.y) && operands.second.IsFinite();
    // An infinite store passes if some operand was infinite, or if the row allows it and |x| == 1.
    // artanh(1) from finite operands passes; an infinite Exponential from a finite x fails.
    Require(!std::isinf(stored) || !finiteOperands ||
                (computation.mayStoreInfinityFromFinite && std::fabs(operands.x) == 1),
            "finite operands give a finite result but for artanh at 1 and -1", detail);
    return 0;
}
