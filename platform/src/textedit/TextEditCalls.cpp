// Making and disposing of records, their text, selection, rectangles and drawing.
#include "platform/Memory.h"
#include "platform/QuickDrawText.h"
#include "platform/TextEdit.h"

#include "textedit/TextEditing.h"
#include "textedit/TextLayout.h"
#include "textedit/TextPainter.h"

#include <algorithm>

using namespace textedit;

TEHandle TENew(const Rect* destRect, const Rect* viewRect)
{
    // Layout runs before the handle is returned, so lines exist for the first draw or query; it is
    // skipped when no record is found for the handle.
    TEHandle handle = TextRecord::Create(destRect, viewRect, false);
    if (TextRecord* record = TextRecord::Of(handle))
        TextLayout::LayOut(*record);
    return handle;
}

TEHandle TEStyleNew(const Rect* destRect, const Rect* viewRect)
{
    TEHandle handle = TextRecord::Create(destRect, viewRect, true);
    if (TextRecord* record = TextRecord::Of(handle))
        TextLayout::LayOut(*record);
    return handle;
}

void TEDispose(TEHandle hTE)
{
    TextRecord::Destroy(hTE);
}

Boolean TEIsValid(TEHandle hTE)
{
    return TextRecord::Of(hTE) != nullptr;
}

void TESetText(const void* text, SInt32 length, TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record || length < 0 || (length > 0 && !text))
        return;
    const std::string_view bytes(static_cast<const char*>(text), size_t(length));
    // The caret goes after the count Replace reports, not after length; zero length with null text
    // empties the record.
    const SInt32 count = record->Replace(0, record->Length(), bytes, nullptr);
    record->R().selStart = record->R().selEnd = SInt16(count);
    record->fPendingBytes.clear();
    TextLayout::LayOut(*record);
}

CharsHandle TEGetText(TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    return record ? record->R().hText : nullptr;
}

void TESetSelect(SInt32 selStart, SInt32 selEnd, TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record)
        return;
    SetSelection(*record, selStart, selEnd);
    if (CanDraw(*record))
        TextPainter::DrawAll(*record);
}

void TEDelete(TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    // An empty selection deletes nothing.
    if (!record || record->R().selStart == record->R().selEnd)
        return;
    ReplaceSelection(*record, {}, nullptr);
    Refresh(*record);
}

void TEInsert(const void* text, SInt32 length, TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record || length <= 0 || !text)
        return;
    TERec& r = record->R();
    const SInt32 at = r.selStart;
    // Inserts in front of the selection and shifts both ends by the count, so any selected text
    // stays selected.
    const SInt32 count = record->Replace(at, at, std::string_view(static_cast<const char*>(text),
        size_t(length)), nullptr);
    r.selStart = SInt16(r.selStart + count);
    r.selEnd = SInt16(r.selEnd + count);
    Refresh(*record);
}

void TECalText(TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record)
        return;
    // The caller may have changed the text in its handle.
    TERec& r = record->R();
    // The length is re-read from the handle size, clamped to 0..kTEMaxLength, before the selection
    // is applied again against it.
    r.teLength = SInt16(std::clamp<Size>(GetHandleSize(r.hText), 0, kTEMaxLength));
    SetSelection(*record, r.selStart, r.selEnd);
    TextLayout::LayOut(*record);
}

void TESetAlignment(SInt16 just, TEHandle hTE)
{
    if (TextRecord* record = TextRecord::Of(hTE))
        record->R().just = just;
}

void TEAutoView(Boolean fAuto, TEHandle hTE)
{
    if (TextRecord* record = TextRecord::Of(hTE))
        record->fAutoView = fAuto;
}

void TEScroll(SInt16 dh, SInt16 dv, TEHandle hTE)
{
    if (TextRecord* record = TextRecord::Of(hTE))
        ScrollBy(*record, dh, dv);
}

void TESelView(TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    // Does nothing unless auto view is on.
    if (record && record->fAutoView)
        ShowSelection(*record);
}

void TEUpdate(const Rect* rUpdate, TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (record && rUpdate && CanDraw(*record))
        TextPainter::Draw(*record, *rUpdate);
}

SInt16 TEGetOffset(Point pt, TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    return record ? SInt16(TextLayout::OffsetAt(*record, QPoint(pt.h, pt.v))) : 0;
}

Point TEGetPoint(SInt16 offset, TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record || record->fLines.empty())
        return Point{0, 0};
    offset = SInt16(std::clamp<SInt32>(offset, 0, record->Length()));
    const size_t line = TextLayout::LineOf(*record, offset);
    const int bottom = TextLayout::LineTop(*record, line) + record->fLines[line].fHeight;
    // The first member is the bottom of the offset's line, the second its horizontal position.
    return Point{SInt16(bottom), SInt16(TextLayout::XOf(*record, offset))};
}

SInt32 TEGetHeight(SInt32 endLine, SInt32 startLine, TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record || record->fLines.empty())
        return 0;
    const SInt32 count = SInt32(record->fLines.size());
    const SInt32 first = std::clamp<SInt32>(std::min(startLine, endLine), 1, count);
    const SInt32 last = std::clamp<SInt32>(std::max(startLine, endLine), 1, count);
    SInt32 height = 0;
    for (SInt32 i = first; i <= last; ++i)
        height += record->fLines[size_t(i - 1)].fHeight;
    return height;
}

void TETextBox(const void* text, SInt32 length, const Rect* box, SInt16 just)
{
    if (!box || length < 0 || (length > 0 && !text))
        return;
    // The box is erased, then a temporary record draws the text into it and is disposed of.
    EraseRect(box);
    TEHandle te = TENew(box, box);
    if (!te)
        return;
    TESetAlignment(just, te);
    TESetText(text, length, te);
    TEUpdate(box, te);
    TEDispose(te);
}
