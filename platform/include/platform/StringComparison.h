// Comparing and upper-casing UTF-8 Pascal strings, aware of Unicode: letters compare equal
// without regard to case through Unicode case folding, and without regard to diacritical marks
// by comparing the canonical decomposition with its combining marks removed ("É" matches "e").
// Invalid UTF-8 bytes take part as themselves: they never match a different byte.
#pragma once

#include "platform/Types.h"

#include <string_view>

// Whether the strings are equal; case and diacritical marks count only when asked.
Boolean EqualString(ConstStr255Param str1, ConstStr255Param str2, Boolean caseSensitive,
    Boolean diacSensitive);

// Orders the strings by code point after the same mapping as EqualString (case is ignored by
// comparing upper-case forms): -1 when str1 sorts first, 0 when equal, 1 after.
SInt16 RelString(ConstStr255Param str1, ConstStr255Param str2, Boolean caseSensitive,
    Boolean diacSensitive);

// Orders the strings as the user's language sorts them (QCollator of the default locale):
// letters first, then diacritical marks, then case; strings the collation cannot tell apart are
// ordered by code point, so 0 means the texts are canonically equivalent. The international
// table handle is accepted for the toolbox's signature and ignored.
SInt16 CompareString(ConstStr255Param aStr, ConstStr255Param bStr, Handle itl2Handle);

// 0 when the strings are canonically equivalent Unicode text, 1 otherwise.
SInt16 IdenticalString(ConstStr255Param aStr, ConstStr255Param bStr, Handle itl2Handle);

// Upper-cases the string in place (Unicode full mapping, so "ß" becomes "SS"); without
// diacSensitive diacritical marks are removed as well. A result longer than 255 bytes is cut
// at a character boundary.
void UpperString(StringPtr theString, Boolean diacSensitive);

namespace platform {

// The same comparisons on byte ranges of any length.
bool EqualText(std::string_view a, std::string_view b, bool caseSensitive, bool diacSensitive);
int RelText(std::string_view a, std::string_view b, bool caseSensitive, bool diacSensitive);
int CompareText(std::string_view a, std::string_view b);

} // namespace platform
