#include "rules/ExclusionRules.h"

#include "errors/CheckError.h"
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/StringComparison.h"
#include "settings/TMirrorlaneFile.h"
#include "strings/PascalStrings.h"

#include <cctype>

namespace {

// Characters of a UTF-8 string: every byte that does not continue a character starts one.
SInt16 CharacterCount(ConstStr255Param text)
{
    SInt16 count = 0;
    for (int i = 1; i <= text[0]; ++i)
        count += (text[i] & 0xC0) != 0x80;
    return count;
}

// The byte length of the first `characters` characters of text.
SInt16 BytesOfFirst(ConstStr255Param text, SInt16 characters)
{
    SInt16 seen = 0;
    for (int i = 1; i <= text[0]; ++i) {
        if ((text[i] & 0xC0) != 0x80 && seen++ == characters)
            return SInt16(i - 1);
    }
    return text[0];
}

// The name's first (or last) characters, as many as the pattern has, equal the pattern.
Boolean MatchesEnd(ConstStr255Param name, ConstStr255Param pattern, Boolean atStart)
{
    SInt16 wanted = CharacterCount(pattern);
    SInt16 have = CharacterCount(name);
    if (wanted == 0 || have < wanted)
        return false;
    Str255 part;
    if (atStart)
        LeftString(name, BytesOfFirst(name, wanted), part);
    else
        StringFrom(name, SInt16(BytesOfFirst(name, SInt16(have - wanted)) + 1), part);
    return EqualString(part, pattern, false, false);
}

// The code as the list orders it: its four characters upper-cased.
UInt32 SortKey(OSType code)
{
    UInt32 key = 0;
    for (int shift = 24; shift >= 0; shift -= 8)
        key = (key << 8) | UInt32(std::toupper(int((code >> shift) & 0xFF)));
    return key;
}

} // namespace

Boolean FileTypeExcluded(const TMirrorlaneFile& set, OSType fileType)
{
    for (UInt32 i = 0; i < set.ExcludedTypeCount(); ++i) {
        if (set.ExcludedType(i) == fileType)
            return true;
    }
    return false;
}

Boolean NameHasExcludedPrefix(const TMirrorlaneFile& set, ConstStr255Param name)
{
    return MatchesEnd(name, set.excludedNamePrefix, true);
}

Boolean NameHasExcludedSuffix(const TMirrorlaneFile& set, ConstStr255Param name)
{
    return MatchesEnd(name, set.excludedNameSuffix, false);
}

Boolean NameExcluded(const TMirrorlaneFile& set, ConstStr255Param name)
{
    return NameHasExcludedPrefix(set, name) || NameHasExcludedSuffix(set, name);
}

Boolean DatesWithinTolerance(UInt32 first, UInt32 second, UInt32 tolerance)
{
    // The real distance: a difference that wraps around the 32-bit range (a date near its end
    // against a missing date, 0) is no small difference.
    UInt32 distance = first > second ? first - second : second - first;
    return distance <= tolerance;
}

UInt32 OfferedDateTolerance(UInt32 stored)
{
    static const UInt32 kChoices[] = {86400, 3600, 60, 1, 0};
    for (UInt32 choice : kChoices) {
        if (stored >= choice)
            return choice;
    }
    return 0;
}

Boolean AddExcludedFileType(TMirrorlaneFile& set, OSType fileType)
{
    if (!set.excludedFileTypes || FileTypeExcluded(set, fileType))
        return false;
    UInt32 count = set.ExcludedTypeCount();
    UInt32 at = 0;
    while (at < count && SortKey(set.ExcludedType(at)) <= SortKey(fileType))
        ++at;
    SetHandleSize(set.excludedFileTypes, Size((count + 1) * 4));
    if (CheckResult(MemError()) != noErr)
        return false;
    auto* bytes = reinterpret_cast<UInt8*>(*set.excludedFileTypes);
    for (UInt32 i = count; i > at; --i)
        platform::PutBig32(bytes + i * 4, platform::GetBig32(bytes + (i - 1) * 4));
    platform::PutBig32(bytes + at * 4, fileType);
    return true;
}

void RemoveExcludedFileType(TMirrorlaneFile& set, OSType fileType)
{
    UInt32 count = set.ExcludedTypeCount();
    auto* bytes = reinterpret_cast<UInt8*>(set.excludedFileTypes ? *set.excludedFileTypes : nullptr);
    UInt32 kept = 0;
    for (UInt32 i = 0; i < count; ++i) {
        UInt32 code = platform::GetBig32(bytes + i * 4);
        if (code != fileType)
            platform::PutBig32(bytes + (kept++) * 4, code);
    }
    if (kept != count)
        SetHandleSize(set.excludedFileTypes, Size(kept * 4));
}
