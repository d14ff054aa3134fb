// The Memory Manager: relocatable blocks reached through master pointers (handles) and
// non-relocatable blocks (pointers). A handle stays valid for the life of its block; the block
// it designates may move on a resize unless the handle is locked. Every call records its result,
// which MemError returns.
#pragma once

#include "platform/Types.h"

Handle NewHandle(Size byteCount);
Handle NewHandleClear(Size byteCount);
void DisposeHandle(Handle h);
Size GetHandleSize(Handle h);
// Resizes the block, keeping its contents up to the smaller size. A locked block that cannot
// grow where it is, or a size that cannot be had, fails with memFullErr and leaves it unchanged.
void SetHandleSize(Handle h, Size newSize);
void HLock(Handle h);
void HUnlock(Handle h);
Boolean HIsLocked(Handle h);
void HNoPurge(Handle h);
void HPurge(Handle h);
SInt8 HGetState(Handle h);
void HSetState(Handle h, SInt8 flags);
void MoveHHi(Handle h);
// Replaces *h with a new handle holding a copy of the block.
OSErr HandToHand(Handle* h);
OSErr PtrToHand(const void* srcPtr, Handle* dstHndl, long size);
OSErr PtrToXHand(const void* srcPtr, Handle dstHndl, long size);
OSErr PtrAndHand(const void* ptr1, Handle hand2, long size);
OSErr HandAndHand(Handle hand1, Handle hand2);
void EmptyHandle(Handle h);
void ReallocateHandle(Handle h, Size byteCount);

Ptr NewPtr(Size byteCount);
Ptr NewPtrClear(Size byteCount);
void DisposePtr(Ptr p);
Size GetPtrSize(Ptr p);

void BlockMove(const void* src, void* dst, Size byteCount);
void BlockMoveData(const void* src, void* dst, Size byteCount);
void BlockZero(void* dst, Size byteCount);

OSErr MemError();
// Bytes of memory that could still be allocated: an estimate that is cheap to ask every
// event-loop cycle (refreshed from the kernel at most a few times a second).
long FreeMem();
long MaxBlock();
void CompactMem(Size needed);
void PurgeMem(Size needed);

// Lets tests make FreeMem report a fixed amount; a negative value goes back to the real one.
void SetFreeMemForTesting(long bytes);

// Handle state flags returned by HGetState.
enum : SInt8 {
    kHandleIsResourceBit = 5,
    kHandlePurgeableBit = 6,
    kHandleLockedBit = 7,
    kHandleIsResourceMask = 0x20,
    kHandlePurgeableMask = 0x40,
    kHandleLockedMask = SInt8(0x80),
};
