// Basic types of the toolbox: integer widths, result codes, Pascal strings, four-character codes,
// rectangles and points. Every other platform header includes this one.
#pragma once

#include <cstddef>
#include <cstdint>

using UInt8 = std::uint8_t;
using SInt8 = std::int8_t;
using UInt16 = std::uint16_t;
using SInt16 = std::int16_t;
using UInt32 = std::uint32_t;
using SInt32 = std::int32_t;
using UInt64 = std::uint64_t;
using SInt64 = std::int64_t;

using Boolean = bool;
using Byte = UInt8;
using SignedByte = SInt8;
using OSErr = SInt16;       // a result code: 0 is success, negatives are the platform's errors
using OSStatus = SInt32;
using Size = long;          // a block or fork size in bytes
using FourCharCode = UInt32;
using OSType = FourCharCode;
using ResType = FourCharCode;
using UniChar = UInt16;
using UniCharCount = unsigned long;
using TextEncoding = UInt32;
using ScriptCode = SInt16;
using LangCode = SInt16;

using Ptr = char*;
using Handle = char**;      // a relocatable block: a pointer to its master pointer

// Pascal strings: a length byte followed by that many bytes of text (UTF-8 on this platform).
using Str255 = unsigned char[256];
using Str63 = unsigned char[64];
using Str32 = unsigned char[33];
using Str31 = unsigned char[32];
using Str27 = unsigned char[28];
using Str15 = unsigned char[16];
using StringPtr = unsigned char*;
using StringHandle = unsigned char**;
using ConstStringPtr = const unsigned char*;
using ConstStr255Param = const unsigned char*;
using ConstStr63Param = const unsigned char*;
using ConstStr31Param = const unsigned char*;

// Builds a four-character code from a string literal: FOUR_CHAR("MrLf").
constexpr FourCharCode FOUR_CHAR(const char (&s)[5])
{
    return (FourCharCode(UInt8(s[0])) << 24) | (FourCharCode(UInt8(s[1])) << 16)
        | (FourCharCode(UInt8(s[2])) << 8) | FourCharCode(UInt8(s[3]));
}

struct Point {
    SInt16 v;
    SInt16 h;
};

struct Rect {
    SInt16 top;
    SInt16 left;
    SInt16 bottom;
    SInt16 right;
};

struct RGBColor {
    UInt16 red;
    UInt16 green;
    UInt16 blue;
};

using ProcPtr = void (*)();
using UniversalProcPtr = ProcPtr;
