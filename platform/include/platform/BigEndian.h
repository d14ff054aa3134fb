// Reading and writing big-endian numbers in byte buffers: the byte order of every container and
// resource this layer reads from disk.
#pragma once

#include "platform/Types.h"

#include <vector>

namespace platform {

// Reads two bytes with the first as the high byte: bytes 0x12 0x34 give 0x1234. The caller must
// provide at least two readable bytes; there is no bounds check.
inline UInt16 GetBig16(const UInt8* p)
{
    return UInt16((UInt16(p[0]) << 8) | p[1]);
}

// Reads three bytes into the low 24 bits, so the top byte of the result is always zero.
inline UInt32 GetBig24(const UInt8* p)
{
    return (UInt32(p[0]) << 16) | (UInt32(p[1]) << 8) | p[2];
}

inline UInt32 GetBig32(const UInt8* p)
{
    return (UInt32(p[0]) << 24) | (UInt32(p[1]) << 16) | (UInt32(p[2]) << 8) | p[3];
}

inline void PutBig16(UInt8* p, UInt16 v)
{
    p[0] = UInt8(v >> 8);
    p[1] = UInt8(v);
}

// Stores only the low 24 bits of v; any bits above bit 23 are dropped.
inline void PutBig24(UInt8* p, UInt32 v)
{
    p[0] = UInt8(v >> 16);
    p[1] = UInt8(v >> 8);
    p[2] = UInt8(v);
}

inline void PutBig32(UInt8* p, UInt32 v)
{
    p[0] = UInt8(v >> 24);
    p[1] = UInt8(v >> 16);
    p[2] = UInt8(v >> 8);
    p[3] = UInt8(v);
}

inline void AppendBig8(std::vector<UInt8>& out, UInt8 v)
{
    out.push_back(v);
}

inline void AppendBig16(std::vector<UInt8>& out, UInt16 v)
{
    out.push_back(UInt8(v >> 8));
    out.push_back(UInt8(v));
}

inline void AppendBig24(std::vector<UInt8>& out, UInt32 v)
{
    out.push_back(UInt8(v >> 16));
    out.push_back(UInt8(v >> 8));
    out.push_back(UInt8(v));
}

// Writes the high half first, so 0x12345678 appends 0x12 0x34 0x56 0x78.
inline void AppendBig32(std::vector<UInt8>& out, UInt32 v)
{
    AppendBig16(out, UInt16(v >> 16));
    AppendBig16(out, UInt16(v));
}

} // namespace platform
