// The desktop's memory status record and the call that fills it, over Linux's own
// figures. The total is 64-bit: a 32-bit field would stop at 4 GiB, below what machines
// have today.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>

struct MEMORYSTATUS {
    std::uint32_t dwMemoryLoad = 0; // per cent of the physical memory in use, 0 to 100
    std::uint64_t dwTotalPhys = 0;  // the whole physical memory in bytes
};

struct sysinfo; // the kernel's record, <sys/sysinfo.h>

namespace memory_status {

// Where the figures come from. The default reads the running system; tests and the
// scenario runner put their own in place.
using Source = std::function<MEMORYSTATUS()>;

// The figures of a /proc/meminfo text: the total is MemTotal, the memory in use is MemTotal
// less MemAvailable, the load is its share rounded to the nearest per cent (a half up).
// Where MemAvailable is missing (kernels before 3.14), MemFree, Buffers and Cached stand in.
// A text without a MemTotal above 0, without the figures of the memory in use, or with any of
// these figures not an amount of kilobytes whose bytes fit in 64 bits (negative, not a number,
// too large) gives zeros: its figures are unknown.
MEMORYSTATUS FromMeminfo(std::istream& text);

// The same from the kernel's sysinfo() record: the total is totalram, the memory free is freeram
// and bufferram, all in units of mem_unit bytes. A record without a total, without a unit, or
// whose total passes 64 bits in bytes gives zeros.
MEMORYSTATUS FromSysinfo(const struct sysinfo& figures);

// /proc/meminfo (a test names another file), or sysinfo() where it cannot be read or its figures
// are unknown; zeros, which the About window shows as no digits and 0 %, where both fail.
MEMORYSTATUS ReadFromSystem(const char* meminfoPath = "/proc/meminfo");

// Replaces the source; an empty one means the system again.
void SetSource(Source source);

} // namespace memory_status

// Fills status from the source in force.
void GlobalMemoryStatus(MEMORYSTATUS& status);
