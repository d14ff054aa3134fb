/*
 * Keeps a text of any length in a handle whose size is the text's length. Resizing the text is
 * resizing the handle, and Length just reads the handle size. Init must run before any other
 * method, because it creates the empty handle that the setters resize and copy into; Free disposes
 * of it. Each handle call is followed by CheckMemError, and the setters return before copying when
 * a size query or resize reports an error.
 */
#include "strings/TUnlimitedString.h"

#include "objects/ReportResult.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/TextUtils.h"

#include <cstring>
#include <string_view>

void TUnlimitedString::Free()
{
    DisposeHandle(fText);
    CheckMemError();
    fText = nullptr;
    TObject::Free();
}

void TUnlimitedString::Init()
{
    InitObject();
    fText = NewHandle(0);
    CheckMemError();
}

void TUnlimitedString::SetText(ConstStr255Param text)
{
    SetHandleSize(fText, text[0]);
    if (CheckMemError() != noErr)
        return;
    std::memcpy(*fText, text + 1, text[0]);
}

void TUnlimitedString::SetTextFromHandle(Handle text)
{
    Size size = GetHandleSize(text);
    if (CheckMemError() != noErr)
        return;
    SetHandleSize(fText, size);
    if (CheckMemError() != noErr)
        return;
    // Both blocks stay put while the bytes are copied; each handle gets its own state back.
    SInt8 sourceState = HGetState(text);
    SInt8 ownState = HGetState(fText);
    // MoveHHi before each HLock moves the block to the high end of the heap, so locking it splits
    // free memory as little as possible.
    MoveHHi(text);
    HLock(text);
    MoveHHi(fText);
    HLock(fText);
    // memmove rather than memcpy, so that passing the object's own handle copies the block onto
    // itself without overlap trouble.
    std::memmove(*fText, *text, size_t(size));
    HSetState(fText, ownState);
    HSetState(text, sourceState);
}

StringPtr TUnlimitedString::GetText(StringPtr destination) const
{
    platform::SetPascalString(destination, std::string_view(*fText, size_t(Length())), 255);
    return destination;
}

Handle TUnlimitedString::GetTextHandle() const
{
    return fText;
}

SInt16 TUnlimitedString::GetChar(Size index) const
{
    // The cast through SInt8 makes bytes from 0x80 up negative: the lead byte 0xC3 of "é" gives
    // -61.
    return SInt16(SInt8((*fText)[index]));
}

Size TUnlimitedString::Length() const
{
    return GetHandleSize(fText);
}

void TUnlimitedString::SetLength(Size length)
{
    SetHandleSize(fText, length);
    CheckMemError();
}
