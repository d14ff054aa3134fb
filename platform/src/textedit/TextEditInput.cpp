// Typing, clicking, activation and the caret.
#include "platform/Events.h"
#include "platform/TextEdit.h"

#include "textedit/TextEditing.h"
#include "textedit/TextLayout.h"
#include "textedit/TextPainter.h"

#include <algorithm>
#include <cstdlib>

using namespace textedit;

namespace {

// The length of the UTF-8 character a lead byte starts (0 for a byte that cannot start one).
size_t SequenceLength(UInt8 lead)
{
    // Bytes below 0x80 are single-byte characters. 0xC0 and 0xC1 are left out of the two-byte
    // range because they can only start overlong forms. Lead bytes above 0xF4 would encode past
    // U+10FFFF, so they get 0.
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Collects the bytes of a character typed one key at a time; true with the whole character
// in `out` once it is complete. Bytes that make no character are dropped.
bool Collect(TextRecord& record, UInt8 byte, std::string* out)
{
    // The partial character is kept in the record, so bytes from separate TEKey calls join up. For
    // example, 0xC3 leaves one byte pending against a length of 2, and a following 0xA9 completes
    // the character.
    std::string& pending = record.fPendingBytes;
    if ((byte & 0xC0) == 0x80) {
        // A continuation byte with nothing pending has no character to join and is dropped.
        if (pending.empty())
            return false;
        pending.push_back(char(byte));
    } else {
        // Any byte that is not a continuation starts afresh, throwing away an unfinished character
        // before it.
        pending.assign(1, char(byte));
        if (SequenceLength(byte) == 0) {
            pending.clear();
            return false;
        }
    }
    // A single-byte character completes at once, since its length is 1.
    if (pending.size() < SequenceLength(UInt8(pending[0])))
        return false;
    *out = pending;
    pending.clear();
    return true;
}

void MoveCaret(TextRecord& record, SInt32 offset)
{
    SetSelection(record, offset, offset);
}

void Arrow(TextRecord& record, UInt8 key)
{
    const TERec& r = record.R();
    // With a selection, left and right collapse it to its own start or end instead of moving one
    // character. Up measures from the start, and down (the default branch) measures from the end.
    const bool empty = r.selStart == r.selEnd;
    switch (key) {
    case kLeftArrowCharCode:
        MoveCaret(record, empty ? record.PreviousBoundary(r.selStart) : r.selStart);
        break;
    case kRightArrowCharCode:
        MoveCaret(record, empty ? record.NextBoundary(r.selEnd) : r.selEnd);
        break;
    case kUpArrowCharCode:
        MoveCaret(record, TextLayout::OffsetOnLine(record, r.selStart, -1));
        break;
    default:
        MoveCaret(record, TextLayout::OffsetOnLine(record, r.selEnd, +1));
        break;
    }
}

} // namespace

void TEKey(CharParameter key, TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record)
        return;
    TERec& r = record->R();
    const UInt8 ch = UInt8(key);
    // Every code from left arrow to down arrow, inclusive, is taken as an arrow here.
    if (ch >= kLeftArrowCharCode && ch <= kDownArrowCharCode) {
        Arrow(*record, ch);
    } else if (ch == kBackspaceCharCode) {
        // Deleting throws away any half-typed character. With no selection, the start moves back
        // one character so that ReplaceSelection removes that character; with a selection, the
        // selection itself is removed.
        record->fPendingBytes.clear();
        if (r.selStart == r.selEnd)
            r.selStart = SInt16(record->PreviousBoundary(r.selStart));
        ReplaceSelection(*record, {}, nullptr);
    } else if (ch == kReturnCharCode || ch == kTabCharCode || ch >= 0x20) {
        if (ch == kDeleteCharCode)
            return;  // forward delete is the caller's
        std::string character;
        // Nothing changes until a whole character has been collected.
        if (!Collect(*record, ch, &character))
            return;
        ReplaceSelection(*record, character, nullptr);
    } else {
        return;  // other control characters are not text
    }
    // Every branch that changed the text or the selection reaches this point: layout is redone,
    // the caret shows at once, the view scrolls and the record is drawn.
    TextLayout::LayOut(*record);
    if (r.active)
        r.caretState = 1;
    if (record->fAutoView)
        ShowSelection(*record);
    if (CanDraw(*record))
        TextPainter::DrawAll(*record);
}

void TEClick(Point pt, Boolean fExtend, TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record)
        return;
    PortScope scope(*record);  // the mouse is read in the record's port
    TERec& r = record->R();
    const SInt32 offset = TextLayout::OffsetAt(*record, QPoint(pt.h, pt.v));
    const UInt32 now = TickCount();
    // A double click needs no extend flag, a click within the double-click time of the last one,
    // and an offset at most 1 from the last click location. It then selects whole words.
    const bool doubleClick = !fExtend && now - record->fLastClickTicks <= GetDblTime()
        && std::abs(offset - r.clickLoc) <= 1;
    record->fLastClickTicks = now;
    r.clickLoc = SInt16(offset);
    r.clickTime = SInt32(now);

    // The anchor stays put while the other end follows the mouse.
    SInt32 anchorStart = offset;
    SInt32 anchorEnd = offset;
    // When extending, the anchor is the end of the current selection away from the click: a click
    // before selStart keeps selEnd, and any other click keeps selStart.
    if (doubleClick)
        record->WordAround(offset, &anchorStart, &anchorEnd);
    else if (fExtend)
        anchorStart = anchorEnd = offset < r.selStart ? r.selEnd : r.selStart;
    // Each update unites the anchor with the point (or with its word), so dragging to either side
    // of the anchor works.
    auto selectTo = [&](SInt32 at) {
        SInt32 s = at;
        SInt32 e = at;
        if (doubleClick)
            record->WordAround(at, &s, &e);
        SetSelection(*record, std::min(anchorStart, s), std::max(anchorEnd, e));
    };
    selectTo(offset);
    if (CanDraw(*record))
        TextPainter::DrawAll(*record);

    while (StillDown()) {
        // A click-loop routine that returns false ends the tracking early.
        if (r.clikLoop && !r.clikLoop(*hTE))
            break;
        Point mouse;
        GetMouse(&mouse);
        if (record->fAutoView && !PtInRect(mouse, &r.viewRect)) {
            // Outside the view, the text scrolls one line toward the mouse, using 12 when the
            // record has no line height. Above the view the text moves down, below it the text
            // moves up, and beside it there is no vertical move.
            const int dv = mouse.v < r.viewRect.top ? r.lineHeight > 0 ? r.lineHeight : 12
                : mouse.v >= r.viewRect.bottom ? -(r.lineHeight > 0 ? r.lineHeight : 12) : 0;
            if (dv)
                ScrollBy(*record, 0, dv);
        }
        selectTo(TextLayout::OffsetAt(*record, QPoint(mouse.h, mouse.v)));
        if (CanDraw(*record))
            TextPainter::DrawAll(*record);
    }
    // A release that is already queued says where the drag ended.
    EventRecord up;
    // EventAvail only looks and leaves the mouse-up in the queue. Its point is global and is
    // converted to local before use.
    if (EventAvail(mUpMask, &up)) {
        Point local = up.where;
        GlobalToLocal(&local);
        selectTo(TextLayout::OffsetAt(*record, QPoint(local.h, local.v)));
        if (CanDraw(*record))
            TextPainter::DrawAll(*record);
    }
}

void TEActivate(TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    // Returning early for an already active record avoids a needless redraw.
    if (!record || record->R().active)
        return;
    record->R().active = 1;
    record->R().caretState = 1;
    if (CanDraw(*record))
        TextPainter::DrawAll(*record);
}

void TEDeactivate(TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record || !record->R().active)
        return;
    record->R().active = 0;
    record->R().caretState = 0;
    // A partial character is dropped so that it cannot merge with bytes typed after the record is
    // activated again.
    record->fPendingBytes.clear();
    if (CanDraw(*record))
        TextPainter::DrawAll(*record);
}

void TEIdle(TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    // Only an active record with an empty selection blinks, since a selection has no caret.
    if (!record || !record->R().active || record->R().selStart != record->R().selEnd)
        return;
    TERec& r = record->R();
    const UInt32 now = TickCount();
    // Unsigned subtraction keeps the interval right when the tick count wraps. A caretTime of 0
    // forces an immediate toggle.
    if (now - UInt32(r.caretTime) < GetCaretTime() && r.caretTime != 0)
        return;
    r.caretTime = SInt32(now);
    r.caretState = r.caretState ? 0 : 1;
    // Only the caret's line is redrawn.
    if (CanDraw(*record))
        TextPainter::DrawCaretLine(*record);
}
