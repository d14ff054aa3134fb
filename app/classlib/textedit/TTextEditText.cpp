// TTextEdit: the text, the selection, searching, the clipboard and the limits on the text.
#include "textedit/TTextEdit.h"

#include "errors/CheckError.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/Scrap.h"
#include "textedit/TTextEditVScrollBar.h"

#include <algorithm>
#include <cstring>

namespace {

// The length of at most `limit` bytes of the text that ends on a character boundary.
SInt32 CutOnCharacter(const UInt8* text, SInt32 length, SInt32 limit)
{
    if (length <= limit)
        return length;
    SInt32 cut = limit;
    // Steps back over bytes of the form 10xxxxxx, the UTF-8 continuation bytes, so that the cut
    // lands before a lead byte. Example: with limit 4, where byte 4 is a continuation byte and
    // byte 3 is a lead byte, the result is 3.
    while (cut > 0 && (text[cut] & 0xC0) == 0x80)
        --cut;
    return cut;
}

} // namespace

void TTextEdit::InsertNotice()
{
    Str255 notice;
    GetIndString(notice, kTruncationStringsId, 2);
    // The notice always goes at the very end, after the kept text.
    TESetSelect((*fTE)->teLength, (*fTE)->teLength, fTE);
    TEInsert(notice + 1, notice[0], fTE);
}

void TTextEdit::SetText(const void* text, SInt32 length)
{
    if (!fTE)
        return;
    const auto* bytes = static_cast<const UInt8*>(text);
    // A null pointer or a negative length sets an empty text.
    if (!bytes || length < 0)
        length = 0;
    // Example: 40000 bytes keep 32000 bytes, or fewer when byte 32000 continues a character.
    const SInt32 kept = CutOnCharacter(bytes, length, kMaxTextLength);
    TESetText(bytes, kept, fTE);
    // The notice is added only when bytes were dropped.
    if (kept < length)
        InsertNotice();
    CutToLimits();
    SyncScrollBars();
}

void TTextEdit::CutToLimits()
{
    // A text taller than the coordinate space is cut after the last line that fits.
    const SInt16 height = (*fTE)->lineHeight;
    // Example: 12-pixel lines and 3000 lines make 36000 pixels, which is over 32000, so the lines
    // from index 2666 (32000 / 12) onward are deleted. A non-positive height skips the check.
    if (height <= 0 || SInt32(height) * (*fTE)->nLines <= kMaxTextLength)
        return;
    const SInt32 firstCut = kMaxTextLength / height;
    if (firstCut >= (*fTE)->nLines)
        return;
    // Auto-view is off during the cut so that deleting the lines and inserting the notice do not
    // scroll the view.
    TEAutoView(false, fTE);
    TESetSelect((*fTE)->lineStarts[firstCut], (*fTE)->teLength, fTE);
    TEDelete(fTE);
    InsertNotice();
    TEAutoView(true, fTE);
}

Handle TTextEdit::GetTextHandle()
{
    return fTE ? (*fTE)->hText : nullptr;
}

void TTextEdit::SetTextFromHandle(Handle text)
{
    if (!text) {
        SetText(nullptr, 0);
        return;
    }
    // The handle's lock state is saved and restored, so the caller's handle ends up locked or
    // unlocked as it was before.
    const SInt8 state = HGetState(text);
    HLock(text);
    SetText(*text, GetHandleSize(text));
    HSetState(text, state);
}

void TTextEdit::SetString(ConstStr255Param text)
{
    SetText(text + 1, text[0]);
}

void TTextEdit::GetString(Str255 text)
{
    text[0] = 0;
    if (!fTE)
        return;
    const auto* bytes = reinterpret_cast<const UInt8*>(*(*fTE)->hText);
    // A Pascal string holds at most 255 bytes, and the cut moves back to a character boundary.
    const SInt32 length = CutOnCharacter(bytes, (*fTE)->teLength, 255);
    text[0] = UInt8(length);
    std::memcpy(text + 1, bytes, size_t(length));
}

UInt8 TTextEdit::GetCharAt(SInt32 index)
{
    if (!fTE || index < 0 || index >= (*fTE)->teLength)
        return 0;
    return UInt8((*(*fTE)->hText)[index]);
}

void TTextEdit::SetCharAt(SInt32 index, UInt8 character)
{
    if (!fTE || index < 0 || index >= (*fTE)->teLength)
        return;
    (*(*fTE)->hText)[index] = char(character);
    // Writing into the text handle directly bypasses TextEdit, so the layout is recalculated.
    TECalText(fTE);
}

void TTextEdit::Insert(const void* text, SInt32 length)
{
    if (!fTE)
        return;
    BeginDrawing();
    TEInsert(text, length, fTE);
    EndDrawing();
    SyncScrollBars();
}

void TTextEdit::InsertString(ConstStr255Param text)
{
    Insert(text + 1, text[0]);
}

void TTextEdit::InsertChar(UInt8 character)
{
    Insert(&character, 1);
}

void TTextEdit::SetSelection(SInt32 start, SInt32 end)
{
    if (!fTE)
        return;
    BeginDrawing();
    TESetSelect(start, end, fTE);
    EndDrawing();
}

void TTextEdit::MoveToStart()
{
    SetSelection(0, 0);
}

void TTextEdit::MoveToEnd()
{
    SetSelection(GetLength(), GetLength());
}

void TTextEdit::SelectAll()
{
    SetSelection(0, GetLength());
}

SInt32 TTextEdit::GetSelStart()
{
    return fTE ? (*fTE)->selStart : 0;
}

SInt32 TTextEdit::GetSelEnd()
{
    return fTE ? (*fTE)->selEnd : 0;
}

Boolean TTextEdit::HasSelection()
{
    return GetSelStart() != GetSelEnd();
}

SInt32 TTextEdit::GetLength()
{
    return fTE ? (*fTE)->teLength : 0;
}

SInt32 TTextEdit::GetLineCount()
{
    return fTE ? (*fTE)->nLines : 0;
}

void TTextEdit::GetViewRect(Rect* view)
{
    *view = fTE ? (*fTE)->viewRect : Rect{};
}

Boolean TTextEdit::FindAndSelect(ConstStr255Param text)
{
    if (!fTE)
        return false;
    const SInt32 length = (*fTE)->teLength;
    SInt32 from = (*fTE)->selEnd;
    if (from >= length)
        from = 0;
    const char* begin = *(*fTE)->hText;
    const char* end = begin + length;
    const char* needle = reinterpret_cast<const char*>(text + 1);
    // An empty search string counts as not found.
    const char* found = text[0] == 0 ? end : std::search(begin + from, end, needle, needle + text[0]);
    const Boolean ok = found != end;
    if (ok)
        SetSelection(SInt32(found - begin), SInt32(found - begin) + text[0]);
    else
        MoveToStart();
    // Scrolls the selection or the caret into view whether or not the text was found.
    ShowSelection();
    return ok;
}

void TTextEdit::ShowSelection()
{
    if (!fTE)
        return;
    BeginDrawing();
    TESelView(fTE);
    EndDrawing();
    if (fVScrollBar)
        fVScrollBar->SyncToText();
}

void TTextEdit::CutText()
{
    if (!fTE)
        return;
    BeginDrawing();
    TECut(fTE);
    EndDrawing();
    // TECut fills TextEdit's private scrap, which is then copied to the cleared system clipboard.
    CheckError(ClearCurrentScrap());
    CheckError(TEToScrap());
    SyncScrollBars();
}

void TTextEdit::CopyText()
{
    if (!fTE)
        return;
    // No drawing setup is needed here, because copying does not change what is shown.
    TECopy(fTE);
    CheckError(ClearCurrentScrap());
    CheckError(TEToScrap());
}

void TTextEdit::PasteText()
{
    if (!fTE)
        return;
    // An empty clipboard, or one without text, leaves nothing to paste.
    if (TEFromScrap() != noErr)
        return;
    BeginDrawing();
    TEPaste(fTE);
    EndDrawing();
    SyncScrollBars();
}

void TTextEdit::ClearText()
{
    if (!fTE)
        return;
    BeginDrawing();
    TEDelete(fTE);
    EndDrawing();
    SyncScrollBars();
}
