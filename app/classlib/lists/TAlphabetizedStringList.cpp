/*
 * Keeps a one-column string list sorted and free of duplicates, and lets typed letters select a
 * row. AppendString finds the insertion row by comparing upper-cased texts. KeyDown hands each
 * character to TypeSelect, which grows fTypedPrefix while keys arrive quickly and selects the
 * first row whose text begins with it. The UTF-8 helpers count characters rather than bytes, so
 * that an n-character prefix is compared with the first n characters of a row.
 */
#include "lists/TAlphabetizedStringList.h"

#include "platform/Events.h"
#include "platform/StringComparison.h"

#include <cstring>

namespace {

// Only character bytes from 'A' through 'z' inclusive take part in type selection; all others are
// ignored.
constexpr UInt8 kFirstTypeSelectChar = 'A';
constexpr UInt8 kLastTypeSelectChar = 'z';

// The byte length of text's first `characters` UTF-8 characters (all of it when shorter).
UInt8 BytesOfFirstCharacters(ConstStr255Param text, SInt16 characters)
{
    SInt16 seen = 0;
    for (int i = 1; i <= text[0]; ++i) {
        // Continuation bytes are skipped. The result is the byte index just before the lead byte
        // of the character numbered `characters`. For "éa" with characters 1, é's two bytes are
        // passed and 2 is returned.
        if ((text[i] & 0xC0) != 0x80 && seen++ == characters)
            return UInt8(i - 1);
    }
    return text[0];
}

SInt16 CharacterCount(ConstStr255Param text)
{
    SInt16 count = 0;
    for (int i = 1; i <= text[0]; ++i)
        count += (text[i] & 0xC0) != 0x80;
    return count;
}

// Whether text begins with prefix, without regard to case or diacritical marks.
Boolean BeginsWith(ConstStr255Param text, ConstStr255Param prefix)
{
    const SInt16 wanted = CharacterCount(prefix);
    // A text with fewer characters than the prefix cannot begin with it.
    if (CharacterCount(text) < wanted)
        return false;
    Str255 start;
    start[0] = BytesOfFirstCharacters(text, wanted);
    std::memcpy(start + 1, text + 1, start[0]);
    return EqualString(start, prefix, false, false);
}

} // namespace

void TAlphabetizedStringList::Init(const Rect& view, TWindow* window, Boolean hScroll,
    Boolean vScroll)
{
    TStringList::Init(view, window, hScroll, vScroll);
    fLastKeyTime = TickCount();
    fTypedPrefix[0] = 0;
}

void TAlphabetizedStringList::KeyDown(const EventRecord& event)
{
    TStringList::KeyDown(event);
    TypeSelect(UInt8(event.message & charCodeMask));
}

void TAlphabetizedStringList::AppendString(ConstStr255Param text)
{
    if (!fListHandle || ContainsText(text))
        return;
    Str255 key;
    std::memcpy(key, text, size_t(text[0]) + 1);
    UpperString(key, true);
    SInt16 insertAt = RowCount();
    // Walking from the last row up leaves insertAt at the first row that sorts after the key. With
    // rows Apple and Cherry, Banana gets row 1. With no rows it stays 0, the end.
    for (SInt16 row = SInt16(RowCount() - 1); row >= 0; --row) {
        Str255 rowKey;
        GetCellText(rowKey, 0, row);
        UpperString(rowKey, true);
        if (CompareString(rowKey, key, nullptr) > 0)
            insertAt = row;
    }
    AddRows(1, insertAt);
    SetCellText(text, 0, insertAt);
}

void TAlphabetizedStringList::TypeSelect(UInt8 character)
{
    if (character < kFirstTypeSelectChar || character > kLastTypeSelectChar)
        return;
    const UInt32 now = TickCount();
    // Unsigned subtraction keeps the test correct when the tick count wraps around; a pause longer
    // than kTypeSelectTicks starts a new prefix.
    if (now - fLastKeyTime > kTypeSelectTicks)
        fTypedPrefix[0] = 0;
    // The prefix stops growing at 255 bytes, the limit of a Str255.
    if (fTypedPrefix[0] < 255)
        fTypedPrefix[++fTypedPrefix[0]] = character;
    fLastKeyTime = now;

    Cell selected{};
    // The search stays in the selected cell's column, or column 0 when nothing is selected.
    const SInt16 column = GetSelectedCell(&selected) ? selected.h : SInt16(0);
    for (SInt16 row = 0; row < RowCount(); ++row) {
        Str255 text;
        GetCellText(text, column, row);
        if (BeginsWith(text, fTypedPrefix)) {
            DeselectAll();
            SelectCell(column, row);
            // Owners that follow the selection (a Remove button) hear of the new one.
            SelectionChanged();
            return;
        }
    }
}
