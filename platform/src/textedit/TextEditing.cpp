/*
 * Shared steps of the TextEdit calls. Refresh lays the record out, turns the caret on, scrolls
 * when automatic view is set and draws. ReplaceSelection and SetSelection leave the selection
 * ordered, and SetSelection also puts it on character boundaries. ShowSelection and ScrollBy
 * scroll by moving the destination rectangle against the fixed view rectangle, and drawing is
 * skipped whenever the record has no valid port.
 */
#include "textedit/TextEditing.h"

#include "textedit/TextLayout.h"
#include "textedit/TextPainter.h"

#include <algorithm>

namespace textedit {

bool CanDraw(const TextRecord& record)
{
    return record.R().inPort && IsValidPort(record.R().inPort);
}

void Refresh(TextRecord& record)
{
    TextLayout::LayOut(record);
    if (record.R().active)
        record.R().caretState = 1;  // the caret shows at once after a change
    if (record.fAutoView)
        ShowSelection(record);
    if (CanDraw(record))
        TextPainter::DrawAll(record);
}

void ReplaceSelection(TextRecord& record, std::string_view bytes, const TextStyle* style)
{
    TERec& r = record.R();
    const SInt32 from = std::min(r.selStart, r.selEnd);
    const SInt32 to = std::max(r.selStart, r.selEnd);
    // The caret goes after the count that Replace returns, which may differ from the size of
    // bytes.
    const SInt32 count = record.Replace(from, to, bytes, style);
    r.selStart = r.selEnd = SInt16(from + count);
}

void ShowSelection(TextRecord& record)
{
    if (record.fLines.empty())
        return;
    const TERec& r = record.R();
    const size_t line = TextLayout::LineOf(record, r.selStart);
    const int top = TextLayout::LineTop(record, line);
    const int bottom = top + record.fLines[line].fHeight;
    // A line above the view scrolls down to its top. A line below scrolls up by its overflow, but
    // never so far that its top leaves the view: with a view of 0..100 and a line with top 50 and
    // height 200, dv is max(-150, -50) = -50.
    int dv = 0;
    if (top < r.viewRect.top)
        dv = r.viewRect.top - top;
    else if (bottom > r.viewRect.bottom)
        dv = std::max(r.viewRect.bottom - bottom, r.viewRect.top - top);
    const int x = TextLayout::XOf(record, r.selStart);
    // A caret right of the view is placed on the last pixel column inside it.
    int dh = 0;
    if (x < r.viewRect.left)
        dh = r.viewRect.left - x;
    else if (x >= r.viewRect.right)
        dh = r.viewRect.right - 1 - x;
    if (dh || dv)
        ScrollBy(record, dh, dv);
}

void ScrollBy(TextRecord& record, int dh, int dv)
{
    // Only destRect moves; the view stays where it is.
    OffsetRect(&record.R().destRect, SInt16(dh), SInt16(dv));
    if (CanDraw(record))
        TextPainter::DrawAll(record);
}

void SetSelection(TextRecord& record, SInt32 start, SInt32 end)
{
    const SInt32 length = record.Length();
    start = record.Boundary(std::clamp<SInt32>(start, 0, length));
    end = record.Boundary(std::clamp<SInt32>(end, 0, length));
    if (start > end)
        std::swap(start, end);
    record.R().selStart = SInt16(start);
    record.R().selEnd = SInt16(end);
    // Any half-typed character is dropped when the selection changes.
    record.fPendingBytes.clear();
}

} // namespace textedit
