// The style calls of styled records: changing the selection's style, inserting styled text, and
// style scraps.
#include "platform/Memory.h"
#include "platform/TextEdit.h"

#include "textedit/TextEditing.h"
#include "textedit/TextLayout.h"

#include <algorithm>
#include <cstddef>

using namespace textedit;

namespace {

ScrpSTElement ElementOf(SInt32 start, const TextStyle& style)
{
    // Height and ascent come from the style's metrics; font, face, size and colour are copied
    // across.
    const StyleMetrics m = MetricsOf(style);
    ScrpSTElement e{};
    e.scrpStartChar = start;
    e.scrpHeight = SInt16(m.fHeight);
    e.scrpAscent = SInt16(m.fAscent);
    e.scrpFont = style.tsFont;
    e.scrpFace = style.tsFace;
    e.scrpSize = style.tsSize;
    e.scrpColor = style.tsColor;
    return e;
}

TextStyle StyleOf(const ScrpSTElement& e)
{
    // The element's height and ascent are not read back.
    TextStyle s{};
    s.tsFont = e.scrpFont;
    s.tsFace = e.scrpFace;
    s.tsSize = e.scrpSize;
    s.tsColor = e.scrpColor;
    return s;
}

// The runs a style scrap describes, for text of `length` bytes placed at `at`. A scrap whose
// count does not fit its handle is read only as far as it goes.
std::vector<StyleRun> RunsOf(StScrpHandle hST, SInt32 at, SInt32 length)
{
    std::vector<StyleRun> runs;
    if (!hST || !*hST)
        return runs;
    // The element count is checked against the handle's real size. With room for 2 elements and
    // scrpNStyles of 5, only 2 are read, and a negative count reads none.
    const Size size = GetHandleSize(reinterpret_cast<Handle>(hST));
    const Size header = Size(offsetof(StScrpRec, scrpStyleTab));
    if (size < header)
        return runs;
    const SInt32 fits = SInt32((size - header) / Size(sizeof(ScrpSTElement)));
    const SInt32 count = std::clamp<SInt32>((**hST).scrpNStyles, 0, fits);
    for (SInt32 i = 0; i < count; ++i) {
        const ScrpSTElement& e = (**hST).scrpStyleTab[i];
        // Elements that start before the text or at or past its length are skipped. The rest are
        // shifted by at into record offsets.
        if (e.scrpStartChar >= 0 && e.scrpStartChar < length)
            runs.push_back(StyleRun{at + e.scrpStartChar, StyleOf(e)});
    }
    return runs;
}

// Puts runs over [from, to) of the record, keeping the style after `to`.
void Overlay(TextRecord& record, SInt32 from, SInt32 to, const std::vector<StyleRun>& over)
{
    if (over.empty() || from >= to)
        return;
    // runs is a copy, so StyleAt below still sees the record's old runs.
    std::vector<StyleRun> runs = record.Runs();
    // The style after the range is taken before any change, so the text after the range keeps it.
    const TextStyle after = record.StyleAt(to);
    std::erase_if(runs, [&](const StyleRun& run) { return run.fStart >= from && run.fStart < to; });
    // If the overlay starts after from, the gap keeps the style that was at from.
    if (over.front().fStart > from)
        runs.push_back(StyleRun{from, record.StyleAt(from)});
    runs.insert(runs.end(), over.begin(), over.end());
    runs.push_back(StyleRun{to, after});
    // A stable sort keeps insertion order among runs with equal starts.
    std::stable_sort(runs.begin(), runs.end(),
        [](const StyleRun& a, const StyleRun& b) { return a.fStart < b.fStart; });
    record.SetRuns(std::move(runs));
}

} // namespace

void TESetStyle(SInt16 mode, const TextStyle* newStyle, Boolean fRedraw, TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record || !newStyle || !record->IsStyled())
        return;
    const TERec& r = record->R();
    if (r.selStart == r.selEnd) {
        // Kept for the next character typed.
        TextStyle pending = record->fHasNullStyle ? record->fNullStyle
                                                  : record->StyleAt(std::max(0, r.selStart - 1));
        // pending starts from a null style already pending, or else from the style of the
        // character before the caret (offset 0 at the start of the text). Only the fields whose
        // mode bits are set change.
        if (mode & doFont)
            pending.tsFont = newStyle->tsFont;
        if (mode & doFace)
            pending.tsFace = newStyle->tsFace;
        if (mode & doSize)
            pending.tsSize = newStyle->tsSize;
        if (mode & doColor)
            pending.tsColor = newStyle->tsColor;
        record->fNullStyle = pending;
        record->fHasNullStyle = true;
        return;
    }
    // With fRedraw false, the lines are laid out again but nothing is drawn.
    record->ApplyStyle(r.selStart, r.selEnd, mode, *newStyle);
    if (fRedraw)
        Refresh(*record);
    else
        TextLayout::LayOut(*record);
}

void TEStyleInsert(const void* text, SInt32 length, StScrpHandle hST, TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record || length <= 0 || !text)
        return;
    TERec& r = record->R();
    // The text goes in at selStart without removing the selection. count is what Replace reports
    // as inserted, and it bounds both the runs read and the shift.
    const SInt32 at = r.selStart;
    const SInt32 count = record->Replace(at, at,
        std::string_view(static_cast<const char*>(text), size_t(length)), nullptr);
    if (record->IsStyled())
        Overlay(*record, at, at + count, RunsOf(hST, at, count));
    // Both ends move by count, so the selection stays on the same text.
    r.selStart = SInt16(r.selStart + count);
    r.selEnd = SInt16(r.selEnd + count);
    Refresh(*record);
}

void TEGetStyle(SInt16 offset, TextStyle* theStyle, SInt16* lineHeight, SInt16* fontAscent,
    TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record)
        return;
    // The record's port is current while the style's metrics are read.
    PortScope scope(*record);
    // The offset is clamped into the text.
    const TextStyle style = record->StyleAt(std::clamp<SInt32>(offset, 0, record->Length()));
    const StyleMetrics m = MetricsOf(style);
    if (theStyle)
        *theStyle = style;
    if (lineHeight)
        *lineHeight = SInt16(m.fHeight);
    if (fontAscent)
        *fontAscent = SInt16(m.fAscent);
}

StScrpHandle TEGetStyleScrapHandle(TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record || !record->IsStyled())
        return nullptr;
    PortScope scope(*record);
    const TERec& r = record->R();
    // The elements are built like the private scrap's runs: one element at 0 for the style at
    // selStart, then each run boundary strictly inside the selection, relative to selStart.
    std::vector<ScrpSTElement> elements{ElementOf(0, record->StyleAt(r.selStart))};
    for (const StyleRun& run : record->Runs())
        if (run.fStart > r.selStart && run.fStart < r.selEnd)
            elements.push_back(ElementOf(run.fStart - r.selStart, run.fStyle));
    // The size is the header up to the table plus one element per run, which matches the fit check
    // in RunsOf.
    const Size size = Size(offsetof(StScrpRec, scrpStyleTab) + elements.size() * sizeof(ScrpSTElement));
    // The handle is zero-filled, and null is returned when allocation fails.
    auto h = reinterpret_cast<StScrpHandle>(NewHandleClear(size));
    if (!h)
        return nullptr;
    (**h).scrpNStyles = SInt16(elements.size());
    std::copy(elements.begin(), elements.end(), (**h).scrpStyleTab);
    return h;
}

void TEUseStyleScrap(SInt32 rangeStart, SInt32 rangeEnd, StScrpHandle newStyles,
    Boolean fRedraw, TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record || !record->IsStyled())
        return;
    // to is clamped to at least from, so a reversed range becomes empty and Overlay does nothing.
    const SInt32 from = std::clamp<SInt32>(rangeStart, 0, record->Length());
    const SInt32 to = std::clamp<SInt32>(rangeEnd, from, record->Length());
    Overlay(*record, from, to, RunsOf(newStyles, from, to - from));
    if (fRedraw)
        Refresh(*record);
    else
        TextLayout::LayOut(*record);
}
