#include "PowerOfTen.h"

#include <cassert>
#include <cstdint>

namespace power_of_ten {

namespace {

// significand × 2^binaryExponent, for a significand with its leading bit set.
constexpr Extended Factor(std::uint64_t significand, int binaryExponent)
{
    return Extended::FromPattern(static_cast<std::uint16_t>(Extended::kBias + 63 + binaryExponent),
                                 significand);
}

// The extended values nearest to the powers of ten, written as 64-bit significands with
// their binary exponents so that they are exact; 10^28 and above are rounded (to nearest,
// ties to even), everything below is exact. The tests check every entry with integers.

// 10^0 to 10^31.
constexpr Extended kOnes[32] = {
    Factor(0x8000000000000000, -63), Factor(0xA000000000000000, -60), Factor(0xC800000000000000, -57),
    Factor(0xFA00000000000000, -54), Factor(0x9C40000000000000, -50), Factor(0xC350000000000000, -47),
    Factor(0xF424000000000000, -44), Factor(0x9896800000000000, -40), Factor(0xBEBC200000000000, -37),
    Factor(0xEE6B280000000000, -34), Factor(0x9502F90000000000, -30), Factor(0xBA43B74000000000, -27),
    Factor(0xE8D4A51000000000, -24), Factor(0x9184E72A00000000, -20), Factor(0xB5E620F480000000, -17),
    Factor(0xE35FA931A0000000, -14), Factor(0x8E1BC9BF04000000, -10), Factor(0xB1A2BC2EC5000000, -7),
    Factor(0xDE0B6B3A76400000, -4),  Factor(0x8AC7230489E80000, 0),   Factor(0xAD78EBC5AC620000, 3),
    Factor(0xD8D726B7177A8000, 6),   Factor(0x878678326EAC9000, 10),  Factor(0xA968163F0A57B400, 13),
    Factor(0xD3C21BCECCEDA100, 16),  Factor(0x84595161401484A0, 20),  Factor(0xA56FA5B99019A5C8, 23),
    Factor(0xCECB8F27F4200F3A, 26),  Factor(0x813F3978F8940984, 30),  Factor(0xA18F07D736B90BE5, 33),
    Factor(0xC9F2C9CD04674EDF, 36),  Factor(0xFC6F7C4045812296, 39),
};

// 10^(32 × j) for j = 0 to 15.
constexpr Extended kThirtyTwos[16] = {
    Factor(0x8000000000000000, -63),  Factor(0x9DC5ADA82B70B59E, 43),   Factor(0xC2781F49FFCFA6D5, 149),
    Factor(0xEFB3AB16C59B14A3, 255),  Factor(0x93BA47C980E98CE0, 362),  Factor(0xB616A12B7FE617AA, 468),
    Factor(0xE070F78D3927556B, 574),  Factor(0x8A5296FFE33CC930, 681),  Factor(0xAA7EEBFB9DF9DE8E, 787),
    Factor(0xD226FC195C6A2F8C, 893),  Factor(0x81842F29F2CCE376, 1000), Factor(0x9FA42700DB900AD2, 1106),
    Factor(0xC4C5E310AEF8AA17, 1212), Factor(0xF28A9C07E9B09C59, 1318), Factor(0x957A4AE1EBF7F3D4, 1425),
    Factor(0xB83ED8DC0795A262, 1531),
};

// 10^(512 × i) for i = 0 to 9, enough for every n below 5120.
constexpr Extended kFiveTwelves[10] = {
    Factor(0x8000000000000000, -63),   Factor(0xE319A0AEA60E91C7, 1637),  Factor(0xC976758681750C17, 3338),
    Factor(0xB2B8353B3993A7E4, 5039),  Factor(0x9E8B3B5DC53D5DE5, 6740),  Factor(0x8CA554C020A1F0A6, 8441),
    Factor(0xF9895D25D88B5A8B, 10141), Factor(0xDD5DC8A2BF27F3F8, 11842), Factor(0xC46052028A20979B, 13543),
    Factor(0xAE3511626ED559F0, 15244),
};

constexpr int kLimit = 5120;

} // namespace

Extended Scale(Extended value, int n, fpu::Flags& flags)
{
    assert(n < kLimit);
    if (n <= -kLimit) {
        return value.IsNegative() ? -Extended() : Extended();
    }
    const unsigned magnitude = n < 0 ? -static_cast<unsigned>(n) : static_cast<unsigned>(n);
    const Extended factors[] = {kOnes[magnitude % 32], kThirtyTwos[(magnitude / 32) % 16],
                                kFiveTwelves[magnitude / 512]};
    const auto step = n < 0 ? fpu::unchecked::Div : fpu::unchecked::Mul;
    for (const Extended& factor : factors) {
        // A factor of 1 is skipped: it would change nothing, and most texts need one factor only.
        if (factor != 1) {
            value = step(value, factor, flags);
        }
    }
    return value;
}

} // namespace power_of_ten
