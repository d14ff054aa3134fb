// Relocatable blocks: creation, resizing, locking, state and copies.
#include "core/memory/MemoryInternals.h"

#include "platform/Errors.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>

using namespace platform::memory;

// The block starts uninitialised. A negative count gives null with memSCErr.
Handle NewHandle(Size byteCount)
{
    return MakeHandle(byteCount, false);
}

Handle NewHandleClear(Size byteCount)
{
    return MakeHandle(byteCount, true);
}

// The block is freed and then the record returns to the pool. Later calls with this handle fail
// with memWZErr.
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
    // An emptied handle has no block, so it reports 0 regardless of the stored size.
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
    // The usable size may exceed size, so growth within it just updates size and the block stays
    // put. Shrinking always stops here.
    size_t usable = malloc_usable_size(r->block);
    if (size_t(newSize) <= usable) {
        r->size = newSize;
        Record(noErr);
        return;
    }
    // Reached only when growing past the usable bytes. realloc may move the block, so a locked
    // handle gets memFullErr.
    if (r->state & kHandleLockedMask) {
        Record(memFullErr);
        return;
    }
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
    // Replaces all flags, including the lock bit.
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

// On success, *h becomes the copy and the original stays live. On any failure, *h is unchanged. An
// emptied handle copies as size 0.
OSErr HandToHand(Handle* h)
{
    if (!h)
        return Record(paramErr);
    MasterRecord* r = LiveRecord(*h);
    if (!r)
        return LastError();
    Size size = r->block ? r->size : 0;
    Handle copy = NewHandle(size);
    if (!copy)
        return LastError();
    if (size > 0)
        std::memcpy(*copy, r->block, size_t(size));
    *h = copy;
    return Record(noErr);
}

// A null source is accepted only for zero bytes. *dstHndl is set to null when allocation fails,
// but left alone on paramErr.
OSErr PtrToHand(const void* srcPtr, Handle* dstHndl, long size)
{
    if (!dstHndl || size < 0 || (!srcPtr && size > 0))
        return Record(paramErr);
    Handle h = NewHandle(size);
    if (!h) {
        *dstHndl = nullptr;
        return LastError();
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
    SetHandleSize(dstHndl, size);
    // SetHandleSize reports only through LastError, so that is checked before copying.
    if (LastError() != noErr)
        return LastError();
    if (size > 0)
        std::memmove(*dstHndl, srcPtr, size_t(size));
    return Record(noErr);
}

OSErr PtrAndHand(const void* ptr1, Handle hand2, long size)
{
    if (size < 0 || (!ptr1 && size > 0))
        return Record(paramErr);
    Size old = GetHandleSize(hand2);
    if (LastError() != noErr)
        return LastError();
    // Example: old 10 and size 5 resize to 15, and the bytes go to offsets 10 to 14. *hand2 is
    // read after the resize because the block may move.
    SetHandleSize(hand2, old + size);
    if (LastError() != noErr)
        return LastError();
    if (size > 0)
        std::memmove(*hand2 + old, ptr1, size_t(size));
    return Record(noErr);
}

OSErr HandAndHand(Handle hand1, Handle hand2)
{
    Size size = GetHandleSize(hand1);
    if (LastError() != noErr)
        return LastError();
    if (hand1 == hand2) {
        // Appending a block to itself: grow first, then copy the original bytes.
        SetHandleSize(hand2, size * 2);
        if (LastError() != noErr)
            return LastError();
        std::memcpy(*hand2 + size, *hand2, size_t(size));
        return Record(noErr);
    }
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
    // The record stays live without a block until it is resized or reallocated.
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
    // The new block comes first, so on failure the old block survives. Old contents are not
    // copied.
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
