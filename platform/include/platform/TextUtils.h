// UTF-8 byte helpers. The system script of this platform is UTF-8: a Str255 holds UTF-8 bytes,
// and every helper that cuts, counts or walks text must stay on character boundaries.
//
// A "character" here is one well-formed UTF-8 sequence (shortest form, no surrogates, at most
// U+10FFFF) or, for bytes that are not part of such a sequence, one single byte. Invalid bytes
// therefore pass through every helper unchanged, each as a character of its own.
//
// All functions take the text as (pointer, length) and never read outside it.
#pragma once

#include "platform/Types.h"

#include <cstddef>
#include <string_view>

namespace platform {

// Whether b can only appear as the second, third or fourth byte of a sequence (10xxxxxx).
constexpr bool IsUTF8ContinuationByte(UInt8 b)
{
    return (b & 0xC0) == 0x80;
}

// The length of the sequence the byte announces when it begins one: 1 for ASCII, 2 to 4 for a
// lead byte, 0 for a byte that cannot begin a well-formed sequence.
size_t UTF8AnnouncedLength(UInt8 lead);

// Whether the n bytes at p are the beginning (or the whole) of one well-formed sequence.
bool IsUTF8SequencePrefix(const UInt8* p, size_t n);

// The length of the character that starts at offset: 1 to 4 for a well-formed sequence, 1 for a
// byte that begins none (an invalid byte). 0 when offset is at or past the end.
size_t UTF8CharacterLength(const UInt8* text, size_t length, size_t offset);

// The offset where the character holding the byte at offset begins (offset itself when it is a
// boundary). An offset at or past the end gives length.
size_t UTF8CharacterStart(const UInt8* text, size_t length, size_t offset);

// The largest boundary that is at most count: cutting the text to this many bytes never splits
// a character. A count at or past the end gives length.
size_t UTF8BoundaryAtOrBefore(const UInt8* text, size_t length, size_t count);

// The boundary after the character that holds offset (length at the end).
size_t UTF8NextBoundary(const UInt8* text, size_t length, size_t offset);

// The boundary before offset: the start of the character that ends at or holds offset - 1
// (0 at the start).
size_t UTF8PreviousBoundary(const UInt8* text, size_t length, size_t offset);

// Whether offset is a boundary (0 and length are).
bool IsUTF8Boundary(const UInt8* text, size_t length, size_t offset);

// The number of characters in the text.
size_t UTF8CharacterCount(const UInt8* text, size_t length);

// Whether the whole text is well-formed UTF-8.
bool IsValidUTF8(const UInt8* text, size_t length);

// The role of the byte at offset in its character, as the Script Manager classifies it.
enum class UTF8ByteRole { kSingle, kFirst, kMiddle, kLast };
UTF8ByteRole UTF8ByteRoleAt(const UInt8* text, size_t length, size_t offset);

// Pascal string helpers that respect character boundaries.
// Sets dst to at most maxBytes (at most 255) bytes of text, cut at a character boundary.
void SetPascalString(StringPtr dst, std::string_view text, size_t maxBytes = 255);
// Shortens s in place to at most maxBytes bytes, cut at a character boundary.
void TruncatePascalString(StringPtr s, size_t maxBytes);
// The text of a Pascal string.
std::string_view PascalStringView(ConstStr255Param s);

} // namespace platform
