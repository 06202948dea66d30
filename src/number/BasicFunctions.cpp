#include "BasicFunctions.h"

#include <bit>
#include <cmath>
#include <cstdint>

Extended Negate(double x)
{
    return fpu::Mul(x, -1);
}

Extended Reciprocal(double x)
{
    return fpu::Div(1, x);
}

Extended Square(double x)
{
    return fpu::Mul(x, x);
}

Extended Cube(double x)
{
    return fpu::Mul(fpu::Mul(x, x), x);
}

Extended SquareRoot(double x)
{
    return fpu::Sqrt(x);
}

Extended Floor(double x)
{
    // The floor of a double is a double: exact, with no range limit and no fault.
    return std::floor(x);
}

Extended Pi()
{
    return std::bit_cast<double>(std::uint64_t{0x400921FB54442D18});
}
