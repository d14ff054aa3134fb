#include "strings/TruncateString.h"

#include "strings/PascalStrings.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace {

constexpr int kMaxText = 255;
constexpr std::string_view kEndSuffix = " \xE2\x80\xA6";      // " …"
constexpr std::string_view kMiddleInsert = " \xE2\x80\xA6 ";  // " … "
constexpr std::string_view kStartPrefix = "\xE2\x80\xA6 ";    // "… "

std::string_view View(ConstStr255Param s)
{
    return {reinterpret_cast<const char*>(s + 1), s[0]};
}

// string = the pieces one after the other. The callers keep the total within 255 bytes: a long
// text loses a little more than one byte in its first pass, to leave room for the ellipsis.
void Join(StringPtr string, std::initializer_list<std::string_view> pieces)
{
    size_t length = 0;
    for (std::string_view piece : pieces) {
        std::memcpy(string + 1 + length, piece.data(), piece.size());
        length += piece.size();
    }
    string[0] = UInt8(length);
}

bool Fits(ConstStr255Param string, SInt16 width, const StringMeasure& measure)
{
    return measure(string) <= width;
}

} // namespace

void TruncateStringToWidth(StringPtr string, SInt16 width, SInt16 where,
    const StringMeasure& measure)
{
    if (where < kTruncateEnd || where > kTruncateStart || Fits(string, width, measure))
        return;
    // Every pass cuts from the text as it was, so that a cut inside a character in one pass
    // cannot shorten the next one twice.
    Str255 original;
    CopyString(string, original);
    const int length = original[0];
    Str255 left, right;
    if (where == kTruncateEnd) {
        int n = length - 1;
        do {
            --n;
            LeftString(original, SInt16(std::min(n, kMaxText - int(kEndSuffix.size()))), left);
            Join(string, {View(left), kEndSuffix});
        } while (n > 0 && !Fits(string, width, measure));
    } else if (where == kTruncateMiddle) {
        int half = (length - 1) / 2;
        do {
            half -= 2;
            LeftString(original, SInt16(half), left);
            CopySubString(original, SInt16(length - half + 1), SInt16(half), right);
            Join(string, {View(left), kMiddleInsert, View(right)});
        } while (half > 0 && !Fits(string, width, measure));
    } else {
        int n = length - 1;
        do {
            --n;
            const int keep = std::min(n + 1, kMaxText - int(kStartPrefix.size()));
            StringFrom(original, SInt16(length - keep + 1), right);
            Join(string, {kStartPrefix, View(right)});
        } while (n > 0 && !Fits(string, width, measure));
    }
}
