/*
 * Converts between 32-bit integers and decimal Pascal strings. NumToString keeps only the low 32
 * bits, and StringToNum reads an optional sign and then digits up to the first non-digit.
 */
#include "platform/NumberStrings.h"

#include "platform/TextUtils.h"

#include <cstdio>
#include <string_view>

void NumToString(long theNum, StringPtr theString)
{
    if (!theString)
        return;
    char text[16];
    const int n = std::snprintf(text, sizeof text, "%d", int(SInt32(UInt32(theNum))));
    platform::SetPascalString(theString, std::string_view(text, n > 0 ? size_t(n) : 0));
}

void StringToNum(ConstStr255Param theString, long* theNum)
{
    if (!theNum)
        return;
    *theNum = 0;
    if (!theString)
        return;
    size_t i = 1;
    const size_t end = size_t(theString[0]) + 1;
    bool negative = false;
    if (i < end && (theString[i] == '-' || theString[i] == '+')) {
        negative = theString[i] == '-';
        ++i;
    }
    UInt32 value = 0;
    for (; i < end && theString[i] >= '0' && theString[i] <= '9'; ++i)
        value = value * 10 + UInt32(theString[i] - '0');
    if (negative)
        value = 0u - value;
    *theNum = long(SInt32(value));
}
