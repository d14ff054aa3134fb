/*
 * Keeps a growing text in one handle whose size is the text's length. Every append goes through
 * AppendBytes, which resizes the handle by the bytes added and copies them after the old end.
 * Clear shrinks the handle to zero, and ShowInTextEdit copies the whole handle into a field.
 * Subclasses hook the public appends.
 */
#include "text/TTextBuffer.h"

#include "objects/ReportResult.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "textedit/TTextEdit.h"

#include <cstring>

void TTextBuffer::Init()
{
    InitObject();
    fText = NewHandle(0);
    CheckMemError();
}

void TTextBuffer::Free()
{
    if (fText) {
        DisposeHandle(fText);
        CheckMemError();
        fText = nullptr;
    }
    TObject::Free();
}

Boolean TTextBuffer::AppendBytes(const void* bytes, Size count)
{
    if (!fText || count <= 0)
        return false;
    Size length = GetHandleSize(fText);
    // If the resize fails, the old size and bytes remain and the copy below is skipped.
    SetHandleSize(fText, length + count);
    if (CheckMemError() != noErr)
        return false;
    std::memcpy(*fText + length, bytes, size_t(count));
    return true;
}

void TTextBuffer::AppendString(ConstStr255Param s)
{
    AppendBytes(s + 1, s[0]);
}

void TTextBuffer::AppendByte(UInt8 c)
{
    AppendBytes(&c, 1);
}

void TTextBuffer::AppendReturn()
{
    AppendByte(13);
}

UInt32 TTextBuffer::Length()
{
    return fText ? UInt32(GetHandleSize(fText)) : 0;
}

Handle TTextBuffer::TextHandle()
{
    return fText;
}

void TTextBuffer::ShowInTextEdit(TTextEdit* field)
{
    if (!field)
        return;
    field->SelectAll();
    field->ClearText();
    if (!fText) {
        field->SetText(nullptr, 0);
        return;
    }
    // Locked so that the dereferenced pointer stays valid while the field copies the bytes.
    HLock(fText);
    field->SetText(*fText, GetHandleSize(fText));
    HUnlock(fText);
}

void TTextBuffer::Clear()
{
    if (fText) {
        SetHandleSize(fText, 0);
        CheckMemError();
    }
}
