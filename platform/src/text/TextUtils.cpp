// UTF-8 boundaries found by looking at no more than four bytes around an offset: a byte that is
// not a continuation byte always begins a character, and a continuation byte belongs to the
// sequence of the nearest such byte at most three bytes before it when that sequence is
// well-formed and long enough to reach it; otherwise it is an invalid byte on its own.
#include "platform/TextUtils.h"

#include <algorithm>
#include <cstring>

namespace platform {

size_t UTF8AnnouncedLength(UInt8 b)
{
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return 2;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    return 0;
}

namespace {

// Whether the second byte is allowed after the lead: rules out overlong forms, surrogates and
// code points above U+10FFFF.
bool SecondByteAllowed(UInt8 lead, UInt8 second)
{
    switch (lead) {
    case 0xE0:
        return second >= 0xA0 && second <= 0xBF;
    case 0xED:
        return second >= 0x80 && second <= 0x9F;
    case 0xF0:
        return second >= 0x90 && second <= 0xBF;
    case 0xF4:
        return second >= 0x80 && second <= 0x8F;
    default:
        return IsUTF8ContinuationByte(second);
    }
}

// The length of the well-formed sequence at offset, 1 when the bytes there form none.
size_t SequenceLength(const UInt8* text, size_t length, size_t offset)
{
    UInt8 lead = text[offset];
    size_t wanted = UTF8AnnouncedLength(lead);
    if (wanted <= 1 || offset + wanted > length)
        return 1;
    if (!SecondByteAllowed(lead, text[offset + 1]))
        return 1;
    for (size_t i = 2; i < wanted; ++i) {
        if (!IsUTF8ContinuationByte(text[offset + i]))
            return 1;
    }
    return wanted;
}

} // namespace

bool IsUTF8SequencePrefix(const UInt8* p, size_t n)
{
    if (!p || n == 0)
        return false;
    size_t wanted = UTF8AnnouncedLength(p[0]);
    if (wanted == 0 || n > wanted)
        return false;
    if (n >= 2 && !SecondByteAllowed(p[0], p[1]))
        return false;
    for (size_t i = 2; i < n; ++i) {
        if (!IsUTF8ContinuationByte(p[i]))
            return false;
    }
    return true;
}

size_t UTF8CharacterLength(const UInt8* text, size_t length, size_t offset)
{
    if (!text || offset >= length)
        return 0;
    return SequenceLength(text, length, offset);
}

size_t UTF8CharacterStart(const UInt8* text, size_t length, size_t offset)
{
    if (!text || offset >= length)
        return length;
    if (!IsUTF8ContinuationByte(text[offset]))
        return offset;
    size_t lowest = offset >= 3 ? offset - 3 : 0;
    for (size_t s = offset; s-- > lowest;) {
        if (IsUTF8ContinuationByte(text[s]))
            continue;
        return s + SequenceLength(text, length, s) > offset ? s : offset;
    }
    return offset;
}

size_t UTF8BoundaryAtOrBefore(const UInt8* text, size_t length, size_t count)
{
    if (count >= length)
        return length;
    return UTF8CharacterStart(text, length, count);
}

size_t UTF8NextBoundary(const UInt8* text, size_t length, size_t offset)
{
    if (offset >= length)
        return length;
    size_t start = UTF8CharacterStart(text, length, offset);
    return start + SequenceLength(text, length, start);
}

size_t UTF8PreviousBoundary(const UInt8* text, size_t length, size_t offset)
{
    if (offset == 0 || !text)
        return 0;
    return UTF8CharacterStart(text, length, std::min(offset, length) - 1);
}

bool IsUTF8Boundary(const UInt8* text, size_t length, size_t offset)
{
    if (offset == 0 || offset >= length)
        return offset <= length;
    return UTF8CharacterStart(text, length, offset) == offset;
}

size_t UTF8CharacterCount(const UInt8* text, size_t length)
{
    size_t count = 0;
    for (size_t i = 0; i < length; i += SequenceLength(text, length, i))
        ++count;
    return count;
}

bool IsValidUTF8(const UInt8* text, size_t length)
{
    for (size_t i = 0; i < length;) {
        size_t n = SequenceLength(text, length, i);
        if (n == 1 && text[i] >= 0x80)
            return false;
        i += n;
    }
    return true;
}

UTF8ByteRole UTF8ByteRoleAt(const UInt8* text, size_t length, size_t offset)
{
    if (!text || offset >= length)
        return UTF8ByteRole::kSingle;
    size_t start = UTF8CharacterStart(text, length, offset);
    size_t n = SequenceLength(text, length, start);
    if (n == 1)
        return UTF8ByteRole::kSingle;
    if (offset == start)
        return UTF8ByteRole::kFirst;
    return offset == start + n - 1 ? UTF8ByteRole::kLast : UTF8ByteRole::kMiddle;
}

void SetPascalString(StringPtr dst, std::string_view text, size_t maxBytes)
{
    if (!dst)
        return;
    const auto* bytes = reinterpret_cast<const UInt8*>(text.data());
    const size_t n = UTF8BoundaryAtOrBefore(bytes, text.size(), std::min<size_t>(maxBytes, 255));
    if (n > 0)
        std::memmove(dst + 1, bytes, n);   // the text may lie inside dst itself
    dst[0] = UInt8(n);
}

void TruncatePascalString(StringPtr s, size_t maxBytes)
{
    if (!s || s[0] <= maxBytes)
        return;
    s[0] = UInt8(UTF8BoundaryAtOrBefore(s + 1, s[0], maxBytes));
}

std::string_view PascalStringView(ConstStr255Param s)
{
    if (!s)
        return {};
    return std::string_view(reinterpret_cast<const char*>(s + 1), s[0]);
}

} // namespace platform
