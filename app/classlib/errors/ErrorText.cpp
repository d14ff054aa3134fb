/*
 * Appends Pascal strings and numbers within the 255-byte limit, and fetches result-code
 * explanations from the application's resources.
 */
#include "errors/ErrorText.h"

#include "files/ApplicationResources.h"
#include "platform/Memory.h"
#include "platform/NumberStrings.h"
#include "platform/TextUtils.h"

#include <cstring>

void AppendText(StringPtr dst, ConstStr255Param src)
{
    size_t room = 255 - dst[0];
    // room is what is left below 255: with dst holding 250 bytes, at most 5 more are taken, and
    // fewer if the fifth would split a character.
    size_t take = platform::UTF8BoundaryAtOrBefore(src + 1, src[0], room);
    std::memcpy(dst + 1 + dst[0], src + 1, take);
    dst[0] = static_cast<unsigned char>(dst[0] + take);
}

void AppendNumber(StringPtr dst, SInt32 n)
{
    Str255 digits;
    NumToString(long(n), digits);
    AppendText(dst, digits);
}

Boolean GetErrorExplanation(OSErr code, StringPtr text)
{
    text[0] = 0;
    Handle explanation = CopyAppResource(kErrorExplanationType, code);
    if (!explanation)
        return false;
    // The copy is locked while its bytes are read and then disposed, so text holds the only
    // result.
    HLock(explanation);
    CopyStringFromBlock(*explanation, GetHandleSize(explanation), text);
    DisposeHandle(explanation);
    return true;
}
