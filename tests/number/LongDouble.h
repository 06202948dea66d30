// On x86-64 long double is the 80-bit format itself: there an extended value is a long double,
// bit for bit. The x87 cross-check and the fuzz targets (built for x86-64 only) compare and
// measure extended values with it.
#pragma once

#include "Extended.h"

#include <cstring>

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64, "long double is the 80-bit format");

inline long double ToLongDouble(Extended value)
{
    long double result = 0;
    const std::uint64_t significand = value.Significand();
    const std::uint16_t signAndExponent = value.SignAndExponent();
    std::memcpy(&result, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&result) + 8, &signAndExponent, 2);
    return result;
}

inline Extended FromLongDouble(long double value)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    return Extended::FromPattern(signAndExponent, significand);
}
