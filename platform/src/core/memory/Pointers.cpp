// Non-relocatable blocks. Each carries a small header in front of the caller's bytes so that
// its size is known and a stale pointer is refused instead of freed twice.
#include "core/memory/MemoryInternals.h"

#include "platform/Errors.h"

#include <cstdlib>
#include <cstring>

using namespace platform::memory;

namespace {

// Marks the header of a live pointer block; DisposePtr clears it.
constexpr UInt32 kLivePtr = 0x50545220;  // 'PTR '

struct PtrHeader {
    Size size;
    UInt32 magic;
    UInt32 pad;
};
static_assert(sizeof(PtrHeader) == 16);  // keeps the caller's block 16-byte aligned

// Steps back 16 bytes from the caller's address to the header that NewPtr wrote. Null gives
// nilHandleErr, and a missing marker gives memWZErr.
PtrHeader* LivePtr(Ptr p)
{
    if (!p) {
        Record(nilHandleErr);
        return nullptr;
    }
    auto* header = reinterpret_cast<PtrHeader*>(p) - 1;
    if (header->magic != kLivePtr) {
        Record(memWZErr);
        return nullptr;
    }
    return header;
}
} // namespace

Ptr NewPtr(Size byteCount)
{
    if (byteCount < 0) {
        Record(memSCErr);
        return nullptr;
    }
    if (byteCount > MaxBlockSize()) {
        Record(memFullErr);
        return nullptr;
    }
    // Example: NewPtr(10) requests 26 bytes and hands back the address 16 bytes past the start.
    auto* header = static_cast<PtrHeader*>(std::malloc(sizeof(PtrHeader) + size_t(byteCount)));
    if (!header) {
        Record(memFullErr);
        return nullptr;
    }
    header->size = byteCount;
    header->magic = kLivePtr;
    Record(noErr);
    return reinterpret_cast<Ptr>(header + 1);
}

Ptr NewPtrClear(Size byteCount)
{
    Ptr p = NewPtr(byteCount);
    // Only the caller's bytes are zeroed, so the header stays intact.
    if (p && byteCount > 0)
        std::memset(p, 0, size_t(byteCount));
    return p;
}

void DisposePtr(Ptr p)
{
    PtrHeader* header = LivePtr(p);
    if (!header)
        return;
    header->magic = 0;
    std::free(header);
    Record(noErr);
}

Size GetPtrSize(Ptr p)
{
    PtrHeader* header = LivePtr(p);
    if (!header)
        return 0;
    Record(noErr);
    return header->size;
}

// Uses memmove, so overlapping ranges are handled. A zero or negative count does nothing and
// records no result.
void BlockMove(const void* src, void* dst, Size byteCount)
{
    if (byteCount > 0)
        std::memmove(dst, src, size_t(byteCount));
}

void BlockMoveData(const void* src, void* dst, Size byteCount)
{
    BlockMove(src, dst, byteCount);
}

void BlockZero(void* dst, Size byteCount)
{
    if (byteCount > 0)
        std::memset(dst, 0, size_t(byteCount));
}
