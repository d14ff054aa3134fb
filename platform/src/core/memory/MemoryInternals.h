// Internals of the Memory Manager shared by its source files: the master records behind
// handles, the header in front of each pointer block, and the memory error.
#pragma once

#include "platform/Memory.h"

namespace platform::memory {

struct MasterRecord {
    Ptr block;  // must stay first: a Handle is the address of this field
    Size size;
    UInt32 magic;
    SInt8 state;
    MasterRecord* nextFree;
};

// Records `err` as the result MemError returns, and returns it.
OSErr Record(OSErr err);
OSErr LastError();

// The largest block the machine could hold: its physical memory.
Size MaxBlockSize();
// Allocates a block for `size` bytes (a zero-size block still gets a distinct address), or
// null when the size is impossible or the memory is not there.
Ptr AllocBlock(Size size, bool clear);
// The live record behind h, or null (with the memory error set) when h is not a live handle.
MasterRecord* LiveRecord(Handle h);
// A new handle with a block of `size` bytes, or null with the memory error set.
Handle MakeHandle(Size size, bool clear);
// Returns a disposed handle's record to the pool.
void FreeRecord(MasterRecord* r);

} // namespace platform::memory
