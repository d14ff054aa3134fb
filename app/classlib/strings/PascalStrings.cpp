#include "strings/PascalStrings.h"

#include "platform/StringComparison.h"
#include "platform/TextUtils.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string_view>

namespace {

constexpr SInt16 kMaxConcatCount = 30;

const UInt8* TextOf(ConstStr255Param s)
{
    return s + 1;
}

} // namespace

void CopyString(ConstStr255Param source, StringPtr destination)
{
    std::memmove(destination, source, size_t(source[0]) + 1);
}

SInt16 ConcatStrings(SInt16 count, StringPtr destination, ...)
{
    count = std::min(count, kMaxConcatCount);
    const SInt16 sources = SInt16(std::max(count - 1, 0));
    size_t length = destination[0];
    if (length == 255)
        return sources;
    va_list args;
    va_start(args, destination);
    SInt16 leftOver = 0;
    for (SInt16 i = 1; i <= sources; ++i) {
        auto source = va_arg(args, ConstStr255Param);
        size_t room = 255 - length;
        size_t take = source[0];
        const bool cut = take > room;
        if (cut)
            take = platform::UTF8BoundaryAtOrBefore(TextOf(source), source[0], room);
        std::memcpy(destination + 1 + length, TextOf(source), take);
        length += take;
        if (cut || length == 255) {
            leftOver = SInt16(sources - i);
            break;
        }
    }
    va_end(args);
    destination[0] = UInt8(length);
    return leftOver;
}

void AppendChar(StringPtr string, UInt16 code)
{
    UInt8 bytes[3];
    size_t n = 0;
    if (code < 0x80) {
        bytes[n++] = UInt8(code);
    } else if (code < 0x800) {
        bytes[n++] = UInt8(0xC0 | (code >> 6));
        bytes[n++] = UInt8(0x80 | (code & 0x3F));
    } else if (code >= 0xD800 && code <= 0xDFFF) {
        return;  // half of a surrogate pair is no character
    } else {
        bytes[n++] = UInt8(0xE0 | (code >> 12));
        bytes[n++] = UInt8(0x80 | ((code >> 6) & 0x3F));
        bytes[n++] = UInt8(0x80 | (code & 0x3F));
    }
    if (string[0] + n > 255)
        return;
    std::memcpy(string + 1 + string[0], bytes, n);
    string[0] = UInt8(string[0] + n);
}

void CopySubString(ConstStr255Param source, SInt16 start, SInt16 count, StringPtr destination)
{
    const size_t length = source[0];
    const UInt8* text = TextOf(source);
    size_t first = size_t(std::max<SInt16>(start, 1)) - 1;
    if (count <= 0 || first >= length) {
        destination[0] = 0;
        return;
    }
    size_t end = std::min(first + size_t(count), length);
    if (!platform::IsUTF8Boundary(text, length, first))
        first = platform::UTF8NextBoundary(text, length, first);
    end = platform::UTF8BoundaryAtOrBefore(text, length, end);
    const size_t n = end > first ? end - first : 0;
    std::memmove(destination + 1, text + first, n);
    destination[0] = UInt8(n);
}

void LeftString(ConstStr255Param source, SInt16 count, StringPtr destination)
{
    CopySubString(source, 1, count, destination);
}

void StringFrom(ConstStr255Param source, SInt16 start, StringPtr destination)
{
    CopySubString(source, start, 255, destination);
}

SInt16 FindString(ConstStr255Param text, ConstStr255Param pattern)
{
    const size_t length = text[0];
    const UInt8* bytes = TextOf(text);
    const std::string_view wanted(reinterpret_cast<const char*>(TextOf(pattern)), pattern[0]);
    if (wanted.empty())
        return 0;
    // The stretch that matches may differ from pattern in length, since folding case and
    // dropping marks change the length in bytes. Seen through that folding, the stretches that
    // start at one position form a chain of prefixes, so their order against pattern only ever
    // rises as they grow (below while a prefix of it or diverged below, equal on a match, above
    // from there on): a binary search over the stretch's end finds the first one not below.
    for (size_t first = 0; first < length; first = platform::UTF8NextBoundary(bytes, length, first)) {
        auto order = [&](size_t end) {
            std::string_view candidate(reinterpret_cast<const char*>(bytes) + first, end - first);
            return platform::RelText(candidate, wanted, false, false);
        };
        size_t low = platform::UTF8NextBoundary(bytes, length, first), high = length;
        if (order(high) < 0)
            continue;
        while (low < high) {  // invariant: order(high) >= 0
            size_t middle = platform::UTF8CharacterStart(bytes, length, low + (high - low) / 2);
            if (middle <= low)
                middle = low;
            if (order(middle) >= 0) {
                high = middle;
            } else {
                low = platform::UTF8NextBoundary(bytes, length, middle);
            }
        }
        if (order(high) == 0)
            return SInt16(first + 1);
    }
    return 0;
}
