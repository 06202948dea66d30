#include "MemoryStatus.h"

#include <sys/sysinfo.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace memory_status {

namespace {

Source g_source;

constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();

// part * 100 / whole rounded to the nearest, a half up, for part <= whole. The product can pass
// 64 bits and 32-bit compilers have no wider integer, so it is long division over the bits of 100,
// with a remainder that always stays below whole.
std::uint32_t RoundedPercent(std::uint64_t part, std::uint64_t whole)
{
    std::uint32_t quotient = 0;
    std::uint64_t remainder = 0;
    // Adds amount (at most whole) to the remainder, carrying a whole into the quotient.
    const auto add = [&](std::uint64_t amount) {
        if (remainder >= whole - amount) {
            remainder -= whole - amount;
            ++quotient;
        } else {
            remainder += amount;
        }
    };
    for (int bit = 6; bit >= 0; --bit) {
        quotient *= 2;
        add(remainder);
        if ((100u >> bit) & 1u) {
            add(part);
        }
    }
    return remainder >= whole - remainder ? quotient + 1 : quotient;
}

// Both amounts in the same unit, the total above 0 and its bytes within 64 bits; available may
// exceed total in a text or record that is not the kernel's.
MEMORYSTATUS FromAmounts(std::uint64_t total, std::uint64_t available, std::uint64_t bytesPerUnit)
{
    return {RoundedPercent(total - std::min(available, total), total), total * bytesPerUnit};
}

// The amount of a line's rest, "   16314880 kB": decimal digits alone, the kernel's unit, nothing after,
// and its bytes within 64 bits. A sign, another unit or an overflowing number is no amount.
std::optional<std::uint64_t> Kilobytes(std::istream& rest)
{
    std::string digits, unit, more;
    if (!(rest >> digits >> unit) || unit != "kB" || rest >> more) {
        return std::nullopt;
    }
    std::uint64_t kilobytes = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, kilobytes);
    if (error != std::errc() || stop != end || kilobytes > kLargest / 1024) {
        return std::nullopt;
    }
    return kilobytes;
}

} // namespace

MEMORYSTATUS FromMeminfo(std::istream& text)
{
    std::optional<std::uint64_t> total, available, free, buffers, cached;
    const std::array<std::pair<std::string_view, std::optional<std::uint64_t>*>, 5> wanted{{
        {"MemTotal:", &total},
        {"MemAvailable:", &available},
        {"MemFree:", &free},
        {"Buffers:", &buffers},
        {"Cached:", &cached},
    }};
    std::string line;
    while (std::getline(text, line)) {
        std::istringstream fields(line);
        std::string name;
        fields >> name;
        const auto figure =
            std::find_if(wanted.begin(), wanted.end(), [&](const auto& w) { return w.first == name; });
        if (figure == wanted.end()) {
            continue;
        }
        // One absurd figure and the text is not the kernel's: none of it is shown.
        const std::optional<std::uint64_t> kilobytes = Kilobytes(fields);
        if (!kilobytes) {
            return {};
        }
        *figure->second = kilobytes;
    }
    if (!total || *total == 0) {
        return {};
    }
    if (available) {
        return FromAmounts(*total, *available, 1024);
    }
    if (free && buffers && cached) { // each below 2^54: the sum fits
        return FromAmounts(*total, *free + *buffers + *cached, 1024);
    }
    return {};
}

MEMORYSTATUS FromSysinfo(const struct sysinfo& figures)
{
    // The amounts are unsigned long, 32 bits on a 32-bit processor, where the kernel scales them by
    // mem_unit to fit: sums and products in 64 bits, and no total whose bytes pass them.
    const std::uint64_t total = figures.totalram;
    const std::uint64_t unit = figures.mem_unit;
    if (total == 0 || unit == 0 || total > kLargest / unit) {
        return {};
    }
    const std::uint64_t free = figures.freeram;
    const std::uint64_t buffers = figures.bufferram;
    return FromAmounts(total, free > kLargest - buffers ? kLargest : free + buffers, unit);
}

MEMORYSTATUS ReadFromSystem(const char* meminfoPath)
{
    std::ifstream meminfo(meminfoPath);
    if (meminfo) {
        const MEMORYSTATUS status = FromMeminfo(meminfo);
        if (status.dwTotalPhys > 0) {
            return status;
        }
    }
    struct sysinfo figures {};
    if (sysinfo(&figures) != 0) {
        return {};
    }
    return FromSysinfo(figures);
}

void SetSource(Source source)
{
    g_source = std::move(source);
}

} // namespace memory_status

void GlobalMemoryStatus(MEMORYSTATUS& status)
{
    status = memory_status::g_source ? memory_status::g_source() : memory_status::ReadFromSystem();
}
