/*
 * Converts between four-character codes and length-4 strings, with the most significant byte
 * first.
 */
#include "strings/FourCharStrings.h"

void MakeFourCharString(FourCharCode code, StringPtr destination)
{
    destination[0] = 4;
    for (int i = 0; i < 4; ++i)
        destination[1 + i] = UInt8(code >> (24 - 8 * i));
}

void FourCharStringToCode(ConstStr255Param string, FourCharCode& code)
{
    code = 0;
    // Each step shifts the earlier bytes up by 8; positions past the string's length add a space.
    for (int i = 1; i <= 4; ++i)
        code = (code << 8) | (i <= string[0] ? string[i] : UInt8(' '));
}
