// Reading, writing, sizing and positioning one open fork, shared by the reference-based fork
// calls and the classic data-fork calls.
#pragma once

#include "files/ForkTable.h"

namespace files {

class ForkIO {
public:
    static OSErr Size(OpenFork& fork, SInt64* size);
    // The position a mode and offset designate (fsAtMark, fsFromStart, fsFromLEOF, fsFromMark);
    // posErr before the start.
    static OSErr Position(OpenFork& fork, UInt16 positionMode, SInt64 offset, SInt64* position);
    // Reads at `position`; a short read gives eofErr with what was read. The mark follows.
    static OSErr Read(OpenFork& fork, SInt64 position, ByteCount count, void* buffer, ByteCount* actual, bool noCache);
    static OSErr Write(OpenFork& fork, SInt64 position, ByteCount count, const void* buffer, ByteCount* actual, bool noCache);
    static OSErr SetSize(OpenFork& fork, SInt64 size);
};

} // namespace files
