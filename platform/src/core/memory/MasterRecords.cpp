// The master records behind handles. They are allocated in chunks that are never returned to
// the system, so a handle (the address of its record's block pointer) stays the same for the
// life of its block, and a stale handle is recognised by its record's state instead of being
// followed.
#include "core/memory/MemoryInternals.h"

#include "platform/Errors.h"

#include <cstdlib>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace platform::memory {

namespace {

constexpr UInt32 kLiveRecord = 0x48444c45;  // 'HDLE'
constexpr UInt32 kFreeRecord = 0x46524545;  // 'FREE'
static_assert(offsetof(MasterRecord, block) == 0);

std::mutex gPoolLock;
std::vector<MasterRecord*> gChunks;
MasterRecord* gFreeRecords = nullptr;
thread_local OSErr gMemError = noErr;

MasterRecord* NewRecord()
{
    std::lock_guard lock(gPoolLock);
    if (!gFreeRecords) {
        constexpr size_t kChunk = 512;
        auto* chunk = static_cast<MasterRecord*>(std::calloc(kChunk, sizeof(MasterRecord)));
        if (!chunk)
            return nullptr;
        gChunks.push_back(chunk);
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

} // namespace

OSErr Record(OSErr err)
{
    gMemError = err;
    return err;
}

OSErr LastError()
{
    return gMemError;
}

Size MaxBlockSize()
{
    static const Size limit = [] {
        long pages = sysconf(_SC_PHYS_PAGES);
        long pageSize = sysconf(_SC_PAGESIZE);
        if (pages <= 0 || pageSize <= 0)
            return Size(1) << 31;
        return Size(pages) * pageSize;
    }();
    return limit;
}

Ptr AllocBlock(Size size, bool clear)
{
    if (size < 0 || size > MaxBlockSize())
        return nullptr;
    size_t bytes = size == 0 ? 1 : size_t(size);
    return static_cast<Ptr>(clear ? std::calloc(1, bytes) : std::malloc(bytes));
}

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

MasterRecord* LiveRecord(Handle h)
{
    if (!h) {
        Record(nilHandleErr);
        return nullptr;
    }
    auto* r = reinterpret_cast<MasterRecord*>(h);
    if (r->magic != kLiveRecord) {
        Record(memWZErr);
        return nullptr;
    }
    return r;
}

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
    return &r->block;
}

} // namespace platform::memory
