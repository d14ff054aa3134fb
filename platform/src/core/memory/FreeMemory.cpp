// The memory error and the estimate of free memory.
#include "core/memory/MemoryInternals.h"

#include "platform/Errors.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace platform::memory;

namespace {

std::atomic<long> gFreeMemOverride{-1};

long ReadAvailableMemory()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long value = 0;
    std::string unit;
    while (meminfo >> key >> value >> unit) {
        if (key == "MemAvailable:")
            return value * 1024;
    }
    return long(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE);
}

} // namespace

OSErr MemError()
{
    return LastError();
}

long FreeMem()
{
    long forced = gFreeMemOverride.load(std::memory_order_relaxed);
    if (forced >= 0)
        return forced;
    // Reading /proc/meminfo costs a few microseconds; the answer is cached for a quarter second so
    // the event loop can ask every cycle.
    static std::atomic<long> cached{0};
    static std::atomic<long> stampMs{-1000};
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    long ms = long(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    if (ms - stampMs.load(std::memory_order_relaxed) >= 250) {
        cached.store(ReadAvailableMemory(), std::memory_order_relaxed);
        stampMs.store(ms, std::memory_order_relaxed);
    }
    return cached.load(std::memory_order_relaxed);
}

long MaxBlock()
{
    return std::min<long>(FreeMem(), MaxBlockSize());
}

void CompactMem(Size)
{
    Record(noErr);
}

void PurgeMem(Size)
{
    Record(noErr);
}

void SetFreeMemForTesting(long bytes)
{
    gFreeMemOverride.store(bytes < 0 ? -1 : bytes, std::memory_order_relaxed);
}
