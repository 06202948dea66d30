#include "ParseFloat.h"

#include "NumberFormat.h"
#include "NumberStart.h"
#include "PowerOfTen.h"
#include "Utf8.h"

#include <cstdint>
#include <string>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

[[noreturn]] void Reject(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// Reads the digits at text[at...] into value (value × 10 + digit, each step rounded to the
// 64-bit significand) and returns how many there were. While the result fits 64 bits every
// such step is exact, so an integer does that part faster with the same value.
std::size_t ReadDigits(std::string_view text, std::size_t& at, Extended& value, fpu::Flags& flags)
{
    const std::size_t start = at;
    constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;
    if (value <= Extended(kExactLimit)) {
        auto exact = static_cast<std::uint64_t>(fpu::RoundToInteger(value));
        while (at < text.size() && IsDigit(text[at]) && exact <= kExactLimit) {
            exact = exact * 10 + static_cast<unsigned>(text[at] - '0');
            ++at;
        }
        value = Extended(exact);
    }
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        value = fpu::unchecked::Add(fpu::unchecked::Mul(value, 10, flags), text[at] - '0', flags);
    }
    return at - start;
}

} // namespace

Extended ParseFloat(std::string_view text, char32_t decimalSeparator)
{
    const utf8::Encoded separator(decimalSeparator);
    auto [at, negative] = SkipSpacesAndSign(text);

    // The conditions this conversion meets; an overflow or invalid operation rejects the text.
    fpu::Flags flags = 0;
    Extended value = 0;
    bool numberSeen = ReadDigits(text, at, value, flags) > 0;
    std::int64_t fractionDigits = 0;
    const std::string_view separatorBytes = separator.View();
    if (at < text.size() && text[at] == separatorBytes[0] && text.substr(at).starts_with(separatorBytes)) {
        at += separatorBytes.size();
        numberSeen = true;
        fractionDigits = static_cast<std::int64_t>(ReadDigits(text, at, value, flags));
    }
    if (!numberSeen) {
        Reject(text);
    }

    int exponent = 0;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        bool exponentNegative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            exponentNegative = text[at] == '-';
            ++at;
        }
        // The digit that takes the exponent to 500 or more is the last one read; any further
        // digit is left over and makes the text invalid below.
        for (; at < text.size() && IsDigit(text[at]) && exponent < 500; ++at) {
            exponent = exponent * 10 + (text[at] - '0');
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }

    const std::int64_t scale = exponent - fractionDigits;
    const Extended result =
        power_of_ten::Scale(value, scale < -5120 ? -5120 : static_cast<int>(scale), flags);
    if (at != text.size() || (flags & (fpu::kInvalid | fpu::kOverflow)) != 0) {
        Reject(text);
    }
    return negative ? -result : result;
}

Extended ParseFloat(std::string_view text)
{
    return ParseFloat(text, number_format::Current().decimal);
}
