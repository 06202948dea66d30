// Extended values for the tests, written as texts: a decimal or a C hexadecimal floating
// constant ("1E-4000", "0x1p-60", "inf"), rounded once into the extended format by MPFR. So the
// expected values need no long double, whose format differs from one processor to the next.
#pragma once

#include "Extended.h"

#include <ostream>
#include <string>

Extended ExtendedOf(const char* text);

// The value as MPFR writes it: 21 significant decimal digits, enough to tell extended values apart.
std::string Described(Extended value);

// How gtest shows an extended value in a failure.
void PrintTo(const Extended& value, std::ostream* out);
