// Handles are master records kept in chunks that are never returned to the system, so a handle
// (the address of its record's block pointer) stays the same for the life of its block and a
// stale handle can be recognised by its record's state instead of crashing.
#include "platform/Memory.h"

#include "platform/Errors.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Records are told apart only by their magic field: kLiveRecord marks a record that holds a block,
// kFreeRecord marks one on the free list, and kLivePtr marks the header in front of a pointer
// block.
constexpr UInt32 kLiveRecord = 0x48444c45;  // 'HDLE'
constexpr UInt32 kFreeRecord = 0x46524545;  // 'FREE'
constexpr UInt32 kLivePtr = 0x50545220;     // 'PTR '

// A handle refers to this record. block is the current allocation and is null once the handle is
// emptied. size is the logical byte count, which can be less than what the allocator gave. state
// holds the lock and purge flags. nextFree links the record only while it sits on the free list.
struct MasterRecord {
    Ptr block;  // must stay first: a Handle is the address of this field
    Size size;
    UInt32 magic;
    SInt8 state;
    MasterRecord* nextFree;
};
static_assert(offsetof(MasterRecord, block) == 0);

// Sits directly in front of each pointer block, and the caller gets the address just past it. The
// header is found again by stepping back sizeof(PtrHeader) bytes.
struct PtrHeader {
    Size size;
    UInt32 magic;
    UInt32 pad;
};
static_assert(sizeof(PtrHeader) == 16);  // keeps the caller's block 16-byte aligned

// Guards gChunks and gFreeRecords only. A record that has been handed out is read and written
// without this lock.
std::mutex gPoolLock;
std::vector<MasterRecord*> gChunks;
MasterRecord* gFreeRecords = nullptr;
// Kept per thread, so MemError reports the last result on the calling thread only.
thread_local OSErr gMemError = noErr;

// Calls store their outcome here, and MemError reads it back. It returns err so callers can write
// return Record(x).
OSErr Record(OSErr err)
{
    gMemError = err;
    return err;
}

Size MaxBlockSize()
{
    // Computed once, on first use, as physical pages times page size. For example, 2,000,000 pages
    // of 4096 bytes gives 8,192,000,000 bytes. If sysconf cannot tell, 2^31 bytes is used instead.
    static const Size limit = [] {
        long pages = sysconf(_SC_PHYS_PAGES);
        long pageSize = sysconf(_SC_PAGESIZE);
        if (pages <= 0 || pageSize <= 0)
            return Size(1) << 31;
        return Size(pages) * pageSize;
    }();
    return limit;
}

// Allocates a block for `size` bytes; a zero-size block still gets a distinct address so that
// *h is never null for a live, non-empty handle.
Ptr AllocBlock(Size size, bool clear)
{
    if (size < 0 || size > MaxBlockSize())
        return nullptr;
    // malloc(0) may return null, which would look like a failure. So an empty block takes one byte
    // while the record still says size 0.
    size_t bytes = size == 0 ? 1 : size_t(size);
    return static_cast<Ptr>(clear ? std::calloc(1, bytes) : std::malloc(bytes));
}

MasterRecord* NewRecord()
{
    std::lock_guard lock(gPoolLock);
    // When the free list is empty, a chunk of 512 records is added. calloc leaves each block null
    // and each state 0. The chunk is kept in gChunks and never freed, so every record address
    // stays valid.
    if (!gFreeRecords) {
        constexpr size_t kChunk = 512;
        auto* chunk = static_cast<MasterRecord*>(std::calloc(kChunk, sizeof(MasterRecord)));
        if (!chunk)
            return nullptr;
        gChunks.push_back(chunk);
        // Each record is pushed on the head of the list, so the list ends up reversed and
        // chunk[511] is handed out first.
        for (size_t i = 0; i < kChunk; ++i) {
            chunk[i].magic = kFreeRecord;
            chunk[i].nextFree = gFreeRecords;
            gFreeRecords = &chunk[i];
        }
    }
    MasterRecord* r = gFreeRecords;
    gFreeRecords = r->nextFree;
    r->nextFree = nullptr;
    return r;
}

// The caller frees the block first. The record's memory stays allocated. Resetting magic is what
// makes LiveRecord refuse a handle that still points here.
void FreeRecord(MasterRecord* r)
{
    std::lock_guard lock(gPoolLock);
    r->magic = kFreeRecord;
    r->block = nullptr;
    r->size = 0;
    r->state = 0;
    r->nextFree = gFreeRecords;
    gFreeRecords = r;
}

// The live record behind h, or null (with the memory error set) when h is not a live handle.
MasterRecord* LiveRecord(Handle h)
{
    if (!h) {
        Record(nilHandleErr);
        return nullptr;
    }
    // This cast works because block sits at offset zero, so the handle's address is the record's
    // address.
    auto* r = reinterpret_cast<MasterRecord*>(h);
    if (r->magic != kLiveRecord) {
        Record(memWZErr);
        return nullptr;
    }
    return r;
}

// The block is allocated before the record, so a failed record allocation has to free the block
// again. A negative size reports memSCErr. Any other failure, such as a size above MaxBlockSize or
// malloc returning null, reports memFullErr.
Handle MakeHandle(Size size, bool clear)
{
    Ptr block = AllocBlock(size, clear);
    if (!block) {
        Record(size < 0 ? memSCErr : memFullErr);
        return nullptr;
    }
    MasterRecord* r = NewRecord();
    if (!r) {
        std::free(block);
        Record(memFullErr);
        return nullptr;
    }
    r->block = block;
    r->size = size;
    r->magic = kLiveRecord;
    r->state = 0;
    Record(noErr);
    // The handle is &r->block, so *h always reads the record's current block, even after
    // SetHandleSize has moved it.
    return &r->block;
}

PtrHeader* LivePtr(Ptr p)
{
    if (!p) {
        Record(nilHandleErr);
        return nullptr;
    }
    // Steps back 16 bytes from the caller's address to reach the header that NewPtr wrote.
    auto* header = reinterpret_cast<PtrHeader*>(p) - 1;
    if (header->magic != kLivePtr) {
        Record(memWZErr);
        return nullptr;
    }
    return header;
}

std::atomic<long> gFreeMemOverride{-1};

// Reads /proc/meminfo as key, value and unit triples. MemAvailable is given in kilobytes, so
// "MemAvailable: 2048 kB" yields 2,097,152 bytes. Without that line, free physical pages times
// page size is used.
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

Handle NewHandle(Size byteCount)
{
    return MakeHandle(byteCount, false);
}

Handle NewHandleClear(Size byteCount)
{
    return MakeHandle(byteCount, true);
}

// The block is freed first and then the record goes back to the pool. After that, calls on this
// handle fail in LiveRecord with memWZErr.
void DisposeHandle(Handle h)
{
    MasterRecord* r = LiveRecord(h);
    if (!r)
        return;
    std::free(r->block);
    FreeRecord(r);
    Record(noErr);
}

Size GetHandleSize(Handle h)
{
    MasterRecord* r = LiveRecord(h);
    if (!r)
        return 0;
    Record(noErr);
    // An emptied handle keeps a live record but has no block, so it reports 0 whatever size was
    // stored.
    return r->block ? r->size : 0;
}

void SetHandleSize(Handle h, Size newSize)
{
    MasterRecord* r = LiveRecord(h);
    if (!r)
        return;
    if (newSize < 0) {
        Record(memSCErr);
        return;
    }
    if (newSize > MaxBlockSize()) {
        Record(memFullErr);
        return;
    }
    if (!r->block) {
        // An emptied (purged) handle gets a new block.
        Ptr block = AllocBlock(newSize, false);
        if (!block) {
            Record(memFullErr);
            return;
        }
        r->block = block;
        r->size = newSize;
        Record(noErr);
        return;
    }
    // malloc_usable_size can exceed the requested size. For example, a 20-byte request may have 24
    // usable bytes, so growing to 24 only updates size and the block does not move. Shrinking
    // always ends here.
    size_t usable = malloc_usable_size(r->block);
    if (size_t(newSize) <= usable) {
        r->size = newSize;
        Record(noErr);
        return;
    }
    // Reached only when the block must grow past its usable bytes. realloc may move the block, so
    // a locked handle gets memFullErr instead.
    if (r->state & kHandleLockedMask) {
        Record(memFullErr);
        return;
    }
    // If realloc fails, it leaves the old block intact, so the record is left untouched.
    Ptr block = static_cast<Ptr>(std::realloc(r->block, size_t(newSize)));
    if (!block) {
        Record(memFullErr);
        return;
    }
    r->block = block;
    r->size = newSize;
    Record(noErr);
}

void HLock(Handle h)
{
    if (MasterRecord* r = LiveRecord(h)) {
        r->state |= kHandleLockedMask;
        Record(noErr);
    }
}

void HUnlock(Handle h)
{
    if (MasterRecord* r = LiveRecord(h)) {
        r->state &= ~kHandleLockedMask;
        Record(noErr);
    }
}

Boolean HIsLocked(Handle h)
{
    MasterRecord* r = LiveRecord(h);
    return r && (r->state & kHandleLockedMask);
}

void HNoPurge(Handle h)
{
    if (MasterRecord* r = LiveRecord(h)) {
        r->state &= ~kHandlePurgeableMask;
        Record(noErr);
    }
}

void HPurge(Handle h)
{
    if (MasterRecord* r = LiveRecord(h)) {
        r->state |= kHandlePurgeableMask;
        Record(noErr);
    }
}

SInt8 HGetState(Handle h)
{
    MasterRecord* r = LiveRecord(h);
    if (!r)
        return 0;
    Record(noErr);
    return r->state;
}

void HSetState(Handle h, SInt8 flags)
{
    // Replaces every flag at once, so this can set or clear the lock bit too.
    if (MasterRecord* r = LiveRecord(h)) {
        r->state = flags;
        Record(noErr);
    }
}

void MoveHHi(Handle h)
{
    // Blocks do not fragment a heap of their own here; there is nothing to move out of the way.
    if (LiveRecord(h))
        Record(noErr);
}

// On success, *h is overwritten with the new copy. The original handle stays live and still has to
// be disposed. On failure, *h is unchanged. An emptied handle copies as size 0.
OSErr HandToHand(Handle* h)
{
    if (!h)
        return Record(paramErr);
    MasterRecord* r = LiveRecord(*h);
    if (!r)
        return gMemError;
    Size size = r->block ? r->size : 0;
    Handle copy = NewHandle(size);
    if (!copy)
        return gMemError;
    if (size > 0)
        std::memcpy(*copy, r->block, size_t(size));
    *h = copy;
    return Record(noErr);
}

OSErr PtrToHand(const void* srcPtr, Handle* dstHndl, long size)
{
    // A null source is accepted only for zero bytes. On a parameter error *dstHndl is left as it
    // was, but it is set to null when allocation fails.
    if (!dstHndl || size < 0 || (!srcPtr && size > 0))
        return Record(paramErr);
    Handle h = NewHandle(size);
    if (!h) {
        *dstHndl = nullptr;
        return gMemError;
    }
    if (size > 0)
        std::memcpy(*h, srcPtr, size_t(size));
    *dstHndl = h;
    return Record(noErr);
}

OSErr PtrToXHand(const void* srcPtr, Handle dstHndl, long size)
{
    if (size < 0 || (!srcPtr && size > 0))
        return Record(paramErr);
    // SetHandleSize reports only through gMemError, so that is checked before copying. memmove is
    // used, so the source may overlap the handle's block.
    SetHandleSize(dstHndl, size);
    if (gMemError != noErr)
        return gMemError;
    if (size > 0)
        std::memmove(*dstHndl, srcPtr, size_t(size));
    return Record(noErr);
}

OSErr PtrAndHand(const void* ptr1, Handle hand2, long size)
{
    if (size < 0 || (!ptr1 && size > 0))
        return Record(paramErr);
    Size old = GetHandleSize(hand2);
    if (gMemError != noErr)
        return gMemError;
    // Example: a 10-byte handle with size 5 is resized to 15, and the new bytes land at offsets 10
    // to 14. *hand2 is read after the resize because the block may have moved.
    SetHandleSize(hand2, old + size);
    if (gMemError != noErr)
        return gMemError;
    if (size > 0)
        std::memmove(*hand2 + old, ptr1, size_t(size));
    return Record(noErr);
}

OSErr HandAndHand(Handle hand1, Handle hand2)
{
    Size size = GetHandleSize(hand1);
    if (gMemError != noErr)
        return gMemError;
    // Example: 8 bytes grow to 16, and bytes 0 to 7 are copied to offsets 8 to 15. The halves
    // never overlap, so memcpy suffices, and *hand2 is read after the resize.
    if (hand1 == hand2) {
        // Appending a block to itself: grow first, then copy the original bytes.
        SetHandleSize(hand2, size * 2);
        if (gMemError != noErr)
            return gMemError;
        std::memcpy(*hand2 + size, *hand2, size_t(size));
        return Record(noErr);
    }
    // *hand1 is passed as the source. Resizing hand2 leaves hand1's block where it is.
    return PtrAndHand(*hand1, hand2, size);
}

void EmptyHandle(Handle h)
{
    MasterRecord* r = LiveRecord(h);
    if (!r)
        return;
    if (r->state & kHandleLockedMask) {
        Record(memLockedErr);
        return;
    }
    // The record stays live with no block. A later SetHandleSize or ReallocateHandle gives it a
    // new one.
    std::free(r->block);
    r->block = nullptr;
    r->size = 0;
    Record(noErr);
}

void ReallocateHandle(Handle h, Size byteCount)
{
    MasterRecord* r = LiveRecord(h);
    if (!r)
        return;
    if (r->state & kHandleLockedMask) {
        Record(memLockedErr);
        return;
    }
    // The new block is allocated before the old one is freed, so on failure the handle keeps its
    // old block. Contents are not carried over, so the new bytes are uninitialised.
    Ptr block = AllocBlock(byteCount, false);
    if (!block) {
        Record(byteCount < 0 ? memSCErr : memFullErr);
        return;
    }
    std::free(r->block);
    r->block = block;
    r->size = byteCount;
    Record(noErr);
}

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
    // One malloc covers both header and caller bytes. NewPtr(10) requests 26 bytes and returns the
    // address 16 bytes past the start. A count of 0 allocates just the header.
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
    if (p && byteCount > 0)
        std::memset(p, 0, size_t(byteCount));
    return p;
}

void DisposePtr(Ptr p)
{
    PtrHeader* header = LivePtr(p);
    if (!header)
        return;
    // The marker is cleared before freeing, so this header no longer reads as live.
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

OSErr MemError()
{
    return gMemError;
}

long FreeMem()
{
    // A non-negative value set through SetFreeMemForTesting replaces the measurement entirely.
    long forced = gFreeMemOverride.load(std::memory_order_relaxed);
    if (forced >= 0)
        return forced;
    // Reading /proc/meminfo costs a few microseconds; the answer is cached for a quarter second so
    // the event loop can ask every cycle.
    static std::atomic<long> cached{0};
    // Starting at -1000 forces a read on the first call, since ms minus -1000 is at least 1000.
    // Example: a read at 5000 ms, a call at 5100 gets the cached value, and a call at 5250 reads
    // again.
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
    // Capped by physical memory. For example, 3 GB available on an 8 GB machine gives 3 GB.
    return std::min<long>(FreeMem(), MaxBlockSize());
}

// Only records noErr; nothing is compacted or purged.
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
    // Any negative value becomes -1, which turns the override off.
    gFreeMemOverride.store(bytes < 0 ? -1 : bytes, std::memory_order_relaxed);
}
