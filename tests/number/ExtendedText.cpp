/*
 * Converts between test texts and extended values by way of MPFR numbers.
 */
#include "ExtendedText.h"

#include "MpfrBridge.h"

#include <stdexcept>

Extended ExtendedOf(const char* text)
{
    mpfr_bridge::Number value;
    char* end = nullptr;
    // Base 0 lets MPFR accept decimal text and 0x-prefixed hexadecimal text alike.
    mpfr_bridge::Rounded(mpfr_bridge::kExtendedFormat, value.get(), false,
                         [&] { return mpfr_strtofr(value.get(), text, &end, 0, MPFR_RNDN); });
    // Any unread character left over, as in "1.5x", rejects the text rather than quietly cutting
    // it.
    if (*end != '\0') {
        throw std::invalid_argument(std::string("not a number: ") + text);
    }
    return value.ToExtended();
}

std::string Described(Extended value)
{
    const mpfr_bridge::Number number(value);
    char text[64];
    mpfr_snprintf(text, sizeof text, "%.21Rg", number.get());
    return text;
}

void PrintTo(const Extended& value, std::ostream* out)
{
    *out << Described(value);
}
