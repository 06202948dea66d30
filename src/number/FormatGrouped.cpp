/*
 * Writes a value as its rounded whole number, with digits grouped in threes by a separator that
 * may take several bytes.
 */
#include "FormatGrouped.h"

#include "Utf8.h"

#include <cstdint>

std::string FormatGrouped(Extended value, char32_t thousandsSeparator)
{
    // The nearest whole number with ties to even, moved up where the magnitude lay half-way.
    const Extended magnitude = value.Abs();
    std::int64_t whole = fpu::RoundToInteger(magnitude);
    if (fpu::Sub(magnitude, Extended(whole)) == 0.5) {
        ++whole;
    }
    if (whole == 0) {
        return "";
    }
    const std::string digits = std::to_string(whole);
    const utf8::Encoded separator(thousandsSeparator);
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t toTheRight = digits.size() - i;
        // With 1234567, separators go before the digits with six and then three digits to their
        // right, giving 1 234 567; a separator of 0 groups nothing.
        if (i > 0 && toTheRight % 3 == 0 && thousandsSeparator != 0) {
            text += separator.View();
        }
        text += digits[i];
    }
    return text;
}
