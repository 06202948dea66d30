/*
 * Tests ParseFloat with an explicit separator, checking both the accepted forms and the Extended
 * values they give, including the sign of zero. Values beyond the double range are kept as
 * Extended and fault only when fpu::Store writes them to a double. The conversion must not be
 * affected by, or leave behind, MPFR's thread-wide exponent range or flags. A seeded random sweep
 * checks that every text is either rejected with EConvertError or read within rounding of MPFR's
 * 256-bit reading, and that what it reads survives a round trip through FormatGeneral.
 */
#include "ParseFloat.h"
#include "ExtendedText.h"
#include "FormatGeneral.h"
#include "MpfrBridge.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>
#include <string>

namespace {

// A shared fixture, so the plain and parameterized tests group under one name.
class ParseFloatTest : public testing::Test {};

// The separator is given to each case, so these cases never depend on the settings in force.
struct Accepted {
    const char* name;
    std::string text;
    char32_t separator;
    Extended expected;
};

// Names the case in test listings.
void PrintTo(const Accepted& c, std::ostream* out)
{
    *out << c.name;
}

class ParseFloatAccepts : public ParseFloatTest, public testing::WithParamInterface<Accepted> {};

TEST_P(ParseFloatAccepts, GivesTheValue)
{
    const Extended value = ParseFloat(GetParam().text, GetParam().separator);
    // Extended equality treats -0 and 0 as equal, so the sign is checked on its own for the
    // negative-zero cases.
    EXPECT_EQ(value, GetParam().expected);
    EXPECT_EQ(value.IsNegative(), GetParam().expected.IsNegative());
}

// A missing integer part, fraction or exponent digits is accepted: "," reads 0 and "1e-" reads 1.
// 2^64 + 1 lies exactly halfway between 2^64 and 2^64 + 2 in a 64-bit significand, and the tie
// goes to the even 2^64. 1E-4999 lies below every extended value, so it reads as zero with its
// sign.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseFloatAccepts,
    testing::Values(
        Accepted{"CommaUnderComma", "12,5", U',', 12.5}, Accepted{"PointUnderPoint", "12.5", U'.', 12.5},
        Accepted{"SpacesAround", "  12,5  ", U',', 12.5}, Accepted{"Plus", "+7", U',', 7},
        Accepted{"Minus", "-2,5", U',', -2.5}, Accepted{"NegativeZero", "-0", U',', -0.0},
        Accepted{"SeparatorAlone", ",", U',', 0}, Accepted{"MinusSeparator", "-,", U',', -0.0},
        Accepted{"NoIntegerDigits", ",5", U',', 0.5}, Accepted{"NoFractionDigits", "5,", U',', 5},
        Accepted{"ExponentLetterAlone", "1E", U',', 1}, Accepted{"ExponentSignAlone", "1e-", U',', 1},
        Accepted{"ExponentPlus", "1E+3", U',', 1000}, Accepted{"ExponentLowerCase", "1e3", U',', 1000},
        Accepted{"ExponentLeadingZeros", "1E0000000000000003", U',', 1000},
        Accepted{"FractionAndExponent", "2,5E-3", U',', ExtendedOf("0.0025")},
        Accepted{"SeparatorAndExponent", ",E7", U',', 0},
        Accepted{"NineteenDigitsExact", "9223372036854775807", U',', ExtendedOf("9223372036854775807")},
        Accepted{"TwentyDigitsRounded", "18446744073709551617", U',', ExtendedOf("18446744073709551616")},
        // 2^67 + 0.5: the fraction's digits continue a value already beyond 64 bits.
        Accepted{"TwentyOneDigitsAndFraction", "147573952589676412928,5", U',', 147573952589676412928.0},
        Accepted{"MultibyteSeparator", "12\u066B5", U'\u066B', 12.5},
        Accepted{"BelowExtendedRange", "1E-4999", U',', 0},
        Accepted{"NegativeBelowRange", "-1E-4999", U',', -0.0}),
    [](const testing::TestParamInfo<Accepted>& info) { return std::string(info.param.name); });

TEST_F(ParseFloatTest, KeepsValuesBeyondTheDoubleRangeForTheStoreToFault)
{
    const Extended huge = ParseFloat("1E500", U',');
    EXPECT_TRUE(huge.IsFinite());
    EXPECT_GT(huge, ExtendedOf("9.9999e499"));
    EXPECT_LT(huge, ExtendedOf("1.0001e500"));
    double target = 7;
    // The store throws before writing, so target keeps its 7. The tiny value below, by contrast,
    // stores as 0 without a fault.
    EXPECT_THROW(fpu::Store(target, huge), EOverflow);
    EXPECT_EQ(target, 7);

    const Extended tiny = ParseFloat("1E-400", U',');
    EXPECT_GT(tiny, ExtendedOf("9.9999e-401"));
    EXPECT_LT(tiny, ExtendedOf("1.0001e-400"));
    fpu::Store(target, tiny);
    EXPECT_EQ(target, 0);

    EXPECT_GT(ParseFloat("1E4931", U','), ExtendedOf("9.9999e4930")); // the top of the extended range
}

// Other code in the thread may use MPFR with flags raised and an exponent range of its own:
// neither changes a conversion, and the conversion hands the range back as it found it.
TEST_F(ParseFloatTest, IsIndependentOfOtherUsesOfMpfr)
{
    // Read before MPFR's state is changed, as the reference the later reading must match.
    const Extended huge = ParseFloat("1E4000", U',');
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    // With this narrow range, 1E4000 would overflow if the conversion used the range it finds in
    // force.
    mpfr_set_emin(-100);
    mpfr_set_emax(100);
    mpfr_set_overflow();
    mpfr_set_nanflag();
    EXPECT_EQ(ParseFloat("1E4000", U','), huge);
    EXPECT_EQ(ParseFloat("0,5", U','), 0.5);
    // The narrow range must still be in force: the conversion restores what it found, not a
    // default.
    EXPECT_EQ(mpfr_get_emin(), -100);
    EXPECT_EQ(mpfr_get_emax(), 100);
    // Restores the saved range and clears the flags so that later tests see MPFR as it was.
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    mpfr_clear_flags();
}

// Whether value lies within the conversion's roundings of the number the C-style text starts
// with: 2^-55 relative, or the smallest normal extended value absolute below it.
bool WithinReadingError(Extended value, const std::string& cText)
{
    const mpfr_bridge::Number ours(value);
    mpfr_t bound, error;
    mpfr_inits2(256, bound, error, static_cast<mpfr_ptr>(nullptr));
    mpfr_strtofr(bound, cText.c_str(), nullptr, 10, MPFR_RNDN);
    mpfr_sub(error, ours.get(), bound, MPFR_RNDN);
    mpfr_abs(error, error, MPFR_RNDN);
    mpfr_abs(bound, bound, MPFR_RNDN);
    // The bound becomes |exact| × 2^-55. Passing either this bound or the absolute floor of
    // 2^-16382 is enough to accept the value.
    mpfr_mul_2si(bound, bound, -55, MPFR_RNDN);
    const bool within = mpfr_cmp(error, bound) <= 0 || mpfr_cmp_ui_2exp(error, 1, -16382) <= 0;
    mpfr_clears(bound, error, static_cast<mpfr_ptr>(nullptr));
    return within;
}

// Random texts from the characters that matter and some that must not: the conversion
// accepts or raises EConvertError (nothing else), and what it accepts agrees with the C
// library's reading and comes back through FormatGeneral.
TEST_F(ParseFloatTest, RandomTextsAreReadOrRejectedCleanly)
{
    // Digits are drawn more often than other pieces: "0", "5" and "9" appear twice, and "9999"
    // lengthens digit runs. Whitespace, a no-break space, a Cyrillic letter, an invalid byte and
    // junk characters must all lead only to rejection. The fixed seed makes any failure
    // reproducible.
    const std::string pieces[] = {"0", "1", "2",  "3",      "4",      "5",    "6", "7", "8",
                                  "9", "0", "5",  "9",      " ",      "+",    "-", "E", "e",
                                  ",", ".", "\t", "\u00A0", "\u0415", "\xFF", "$", "x", "9999"};
    std::mt19937_64 random(20240601);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 14);
    int accepted = 0;
    for (int i = 0; i < 100000; ++i) {
        // The separator alternates, so each of ',' and '.' is the separator half the time and a
        // stray character the other half.
        const char32_t separator = i % 2 ? U',' : U'.';
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += pieces[piece(random)];
        }
        Extended value = 0;
        try {
            value = ParseFloat(text, separator);
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + text + "' is not a valid floating point value");
            continue;
        }
        ++accepted;
        ASSERT_TRUE(value.IsFinite()) << text;
        // Each ',' becomes '.', so MPFR reads the same number under either separator.
        std::string cText = text;
        for (auto& c : cText) {
            c = c == ',' ? '.' : c;
        }
        EXPECT_TRUE(WithinReadingError(value, cText)) << text << " read as " << Described(value);
        // The round trip runs only for values within the double range. It allows a relative error
        // of 5.001e-15, a little over half of 1e-14.
        if (value.Abs() <= DBL_MAX) {
            double stored = 0;
            fpu::Store(stored, value);
            double back = 0;
            fpu::Store(back, ParseFloat(FormatGeneral(stored, separator), separator));
            EXPECT_LE(std::fabs(back - stored), std::fabs(stored) * 5.001e-15) << text;
        }
    }
    // Makes sure the random texts are not almost all rejected, which would leave the accepting
    // paths untested.
    EXPECT_GT(accepted, 10000) << "the texts should exercise the accepting paths too";
}

} // namespace
