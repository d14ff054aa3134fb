/*
 * Maps each TEHandle to a private TextRecord through a process-wide registry, so the public record
 * and its extra state are found from the handle alone. Create allocates the TERec, takes the
 * current port's text settings and registers the record; Destroy undoes this in the reverse order.
 * The text is read from hText, bounded by teLength. Replace rebuilds the bytes and then the style
 * runs, and NormalizeRuns restores the run rules after every change to the runs. The boundary
 * helpers step over UTF-8 continuation bytes so that offsets never land inside a character.
 */
#include "textedit/TextRecord.h"

#include "platform/Events.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/QuickDrawText.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <unordered_map>

namespace textedit {
namespace {

// A function-local static map, built on first use. Create adds to it, Destroy erases from it, and
// Of looks up in it; a handle that is not in the map is not treated as a record.
std::unordered_map<TEHandle, TextRecord*>& Records()
{
    static std::unordered_map<TEHandle, TextRecord*> records;
    return records;
}

bool IsContinuation(char c)
{
    // UTF-8 continuation bytes have 10 as their top two bits: 0xA9 & 0xC0 gives 0x80, while a lead
    // byte such as 0xC3 gives 0xC0.
    return (UInt8(c) & 0xC0) == 0x80;
}

bool IsWordByte(char c)
{
    // Every byte at or above 0x80 counts as a word byte, so multibyte characters never split a
    // word. The cast keeps isalnum from receiving a negative char.
    return UInt8(c) >= 0x80 || std::isalnum(UInt8(c)) || c == '_';
}

TextStyle PortStyle()
{
    GrafPtr port = nullptr;
    GetPort(&port);
    TextStyle style{};
    style.tsFont = GetPortTextFont(port);
    style.tsFace = GetPortTextFace(port);
    style.tsSize = GetPortTextSize(port);
    GetForeColor(&style.tsColor);
    return style;
}

} // namespace

bool SameStyle(const TextStyle& a, const TextStyle& b)
{
    return a.tsFont == b.tsFont && a.tsFace == b.tsFace && a.tsSize == b.tsSize
        && a.tsColor.red == b.tsColor.red && a.tsColor.green == b.tsColor.green
        && a.tsColor.blue == b.tsColor.blue;
}

StyleMetrics MetricsOf(const TextStyle& style)
{
    // Switches the current port to the style's font, face and size, reads the font info, then
    // restores the port's own values; the colour is not used. The height is ascent + descent +
    // leading, so 12, 3 and 1 give 16.
    GrafPtr port = nullptr;
    GetPort(&port);
    const SInt16 font = GetPortTextFont(port);
    const Style face = GetPortTextFace(port);
    const SInt16 size = GetPortTextSize(port);
    TextFont(style.tsFont);
    TextFace(style.tsFace);
    TextSize(style.tsSize);
    FontInfo info{};
    GetFontInfo(&info);
    TextFont(font);
    TextFace(face);
    TextSize(size);
    return StyleMetrics{info.ascent, info.ascent + info.descent + info.leading};
}

TEHandle TextRecord::Create(const Rect* destRect, const Rect* viewRect, bool styled)
{
    // A null rectangle returns null before anything is allocated.
    if (!destRect || !viewRect)
        return nullptr;
    auto handle = reinterpret_cast<TEHandle>(NewHandleClear(sizeof(TERec)));
    if (!handle)
        return nullptr;
    // Locked so that the reference r, and later R() calls, keep pointing at the same block.
    HLock(reinterpret_cast<::Handle>(handle));
    TERec& r = **handle;
    r.destRect = *destRect;
    r.viewRect = *viewRect;
    // An empty text block; Text() returns an empty view while nothing has been stored.
    r.hText = NewHandle(0);
    GetPort(&r.inPort);
    const TextStyle base = PortStyle();
    r.txFont = base.tsFont;
    r.txFace = base.tsFace;
    r.txSize = base.tsSize;
    r.txMode = GetPortTextMode(r.inPort);
    r.caretTime = 0;
    const StyleMetrics metrics = MetricsOf(base);
    r.lineHeight = SInt16(metrics.fHeight);
    r.fontAscent = SInt16(metrics.fAscent);
    auto* record = new TextRecord(handle, styled);
    // Styled records start with one run at 0 in the port's font but in black. Their lineHeight,
    // fontAscent and txSize are set to -1 instead of the port's metrics.
    if (styled) {
        TextStyle black = base;
        black.tsColor = RGBColor{0, 0, 0};
        record->fRuns.push_back(StyleRun{0, black});
        r.lineHeight = -1;
        r.fontAscent = -1;
        r.txSize = -1;
    }
    Records()[handle] = record;
    return handle;
}

void TextRecord::Destroy(TEHandle handle)
{
    // Of rejects unknown handles, so destroying the same handle a second time does nothing.
    TextRecord* record = Of(handle);
    if (!record)
        return;
    // Erased first so that Of never hands out a deleted record. The TERec handle goes last because
    // record->R() reads it to reach hText.
    Records().erase(handle);
    DisposeHandle(record->R().hText);
    delete record;
    DisposeHandle(reinterpret_cast<::Handle>(handle));
}

TextRecord* TextRecord::Of(TEHandle handle)
{
    auto it = Records().find(handle);
    return it == Records().end() ? nullptr : it->second;
}

std::string_view TextRecord::Text() const
{
    const TERec& r = R();
    if (!r.hText || !*r.hText)
        return {};
    // The length is clamped to the block's real size, so a teLength larger than the block never
    // reads past its end.
    const SInt32 stored = SInt32(GetHandleSize(r.hText));
    return std::string_view(*r.hText, size_t(std::clamp<SInt32>(r.teLength, 0, stored)));
}

SInt32 TextRecord::Replace(SInt32 from, SInt32 to, std::string_view bytes, const TextStyle* style)
{
    const SInt32 length = Length();
    // Offsets are clamped and to is never before from: with length 10, from 5 and to 2 become 5
    // and 5, which is a plain insertion.
    from = std::clamp<SInt32>(from, 0, length);
    to = std::clamp<SInt32>(to, from, length);
    // Room is the bytes allowed after the removal: with length 10 and 3 bytes replaced, room is
    // kTEMaxLength - 7.
    SInt32 room = kTEMaxLength - (length - (to - from));
    SInt32 count = std::min<SInt32>(SInt32(bytes.size()), std::max<SInt32>(room, 0));
    // If the cut falls on a continuation byte, count moves back to that character's lead byte. For
    // example, room 1 with the two bytes of "é" gives count 1; bytes[1] is a continuation byte, so
    // count becomes 0.
    while (count > 0 && count < SInt32(bytes.size()) && IsContinuation(bytes[size_t(count)]))
        --count;  // never cut inside a character
    // The style is chosen in this order: the caller's, then the pending null style, then the style
    // of the byte before from (or of byte 0).
    const TextStyle inserted = style ? *style
        : fHasNullStyle           ? fNullStyle
                                  : StyleAt(from > 0 ? from - 1 : 0);

    std::string text(Text());
    text.replace(size_t(from), size_t(to - from), bytes.substr(0, size_t(count)));
    TERec& r = R();
    SetHandleSize(r.hText, Size(text.size()));
    // On a failed resize the text, teLength, runs and null style all stay as they were, and 0 is
    // returned.
    if (MemError() != noErr)
        return 0;
    if (!text.empty())
        std::memcpy(*r.hText, text.data(), text.size());
    r.teLength = SInt16(text.size());

    if (fStyled) {
        // Runs after the change move; runs inside it go; the new text gets its own run.
        const SInt32 delta = count - (to - from);
        std::vector<StyleRun> runs;
        for (const StyleRun& run : fRuns) {
            if (run.fStart < from)
                runs.push_back(run);
            else if (run.fStart >= to)
                runs.push_back(StyleRun{run.fStart + delta, run.fStyle});
        }
        // Read while fRuns still holds the old runs, so this is the style that followed the
        // replaced range.
        const TextStyle after = StyleAt(to);
        // When nothing is inserted, the run at from takes the following style. Otherwise the
        // inserted style is closed by a run at from + count. The stable sort keeps these pushed
        // runs after any kept run with the same start, so they win in NormalizeRuns.
        runs.push_back(StyleRun{from, count > 0 ? inserted : after});
        if (count > 0)
            runs.push_back(StyleRun{from + count, after});
        std::stable_sort(runs.begin(), runs.end(),
            [](const StyleRun& a, const StyleRun& b) { return a.fStart < b.fStart; });
        fRuns = std::move(runs);
        NormalizeRuns();
    }
    // Reached only on success; any replacement ends the pending typing style.
    fHasNullStyle = false;
    return count;
}

SInt32 TextRecord::PreviousBoundary(SInt32 offset) const
{
    const std::string_view text = Text();
    offset = std::clamp<SInt32>(offset, 0, SInt32(text.size()));
    if (offset == 0)
        return 0;
    // Steps back one byte, then over continuation bytes to the lead byte; offset 0 stays 0.
    --offset;
    while (offset > 0 && IsContinuation(text[size_t(offset)]))
        --offset;
    return offset;
}

SInt32 TextRecord::NextBoundary(SInt32 offset) const
{
    const std::string_view text = Text();
    const SInt32 length = SInt32(text.size());
    offset = std::clamp<SInt32>(offset, 0, length);
    if (offset == length)
        return length;
    // Steps forward one byte, then past the continuation bytes; an offset at the end stays there.
    ++offset;
    while (offset < length && IsContinuation(text[size_t(offset)]))
        ++offset;
    return offset;
}

SInt32 TextRecord::Boundary(SInt32 offset) const
{
    const std::string_view text = Text();
    offset = std::clamp<SInt32>(offset, 0, SInt32(text.size()));
    // Moves back only while on a continuation byte; 0 and the text length are returned unchanged.
    while (offset > 0 && offset < SInt32(text.size()) && IsContinuation(text[size_t(offset)]))
        --offset;
    return offset;
}

void TextRecord::WordAround(SInt32 offset, SInt32* start, SInt32* end) const
{
    const std::string_view text = Text();
    const SInt32 length = SInt32(text.size());
    offset = Boundary(offset);
    SInt32 s = offset;
    SInt32 e = offset;
    // On a word byte, the range grows both ways over word bytes. At the end of the text, start and
    // end both equal the length.
    if (offset < length && IsWordByte(text[size_t(offset)])) {
        while (s > 0 && IsWordByte(text[size_t(s - 1)]))
            --s;
        while (e < length && IsWordByte(text[size_t(e)]))
            ++e;
    } else {
        e = NextBoundary(offset);  // a blank or a sign is a word of its own
    }
    *start = s;
    *end = e;
}

TextStyle TextRecord::BaseStyle() const
{
    if (fStyled && !fRuns.empty())
        return fRuns.front().fStyle;
    TextStyle style{};
    style.tsFont = R().txFont;
    style.tsFace = R().txFace;
    style.tsSize = R().txSize;
    // For plain records the colour is the current port's foreground, which need not be inPort's.
    GetForeColor(&style.tsColor);
    return style;
}

TextStyle TextRecord::StyleAt(SInt32 offset) const
{
    if (!fStyled || fRuns.empty())
        return BaseStyle();
    TextStyle style = fRuns.front().fStyle;
    // Runs are sorted, so the loop stops at the first run after the offset. With runs at 0, 5 and
    // 9, offset 5 gets the run at 5 and offset 4 gets the run at 0.
    for (const StyleRun& run : fRuns) {
        if (run.fStart > offset)
            break;
        style = run.fStyle;
    }
    return style;
}

void TextRecord::ApplyStyle(SInt32 from, SInt32 to, SInt16 mode, const TextStyle& change)
{
    if (!fStyled || from >= to)
        return;
    // Split at both ends, then change every run inside.
    const TextStyle atTo = StyleAt(to);
    const TextStyle atFrom = StyleAt(from);
    std::vector<StyleRun> runs;
    for (const StyleRun& run : fRuns)
        if (run.fStart != from && run.fStart != to)
            runs.push_back(run);
    runs.push_back(StyleRun{from, atFrom});
    // A run at the very end is skipped; NormalizeRuns would drop it anyway.
    if (to < Length())
        runs.push_back(StyleRun{to, atTo});
    std::sort(runs.begin(), runs.end(),
        [](const StyleRun& a, const StyleRun& b) { return a.fStart < b.fStart; });
    // After the split, the runs that start in [from, to) cover exactly the range.
    for (StyleRun& run : runs) {
        if (run.fStart < from || run.fStart >= to)
            continue;
        TextStyle& s = run.fStyle;
        if (mode & doFont)
            s.tsFont = change.tsFont;
        // With doToggle, and every given face bit already set, those bits are cleared: bold|italic
        // toggled by bold gives italic. Otherwise the bits are added, and a change to normal
        // resets the face.
        if (mode & doFace)
            s.tsFace = (mode & doToggle) && (s.tsFace & change.tsFace) == change.tsFace
                ? Style(s.tsFace & ~change.tsFace)
                : Style(change.tsFace == normal ? normal : (s.tsFace | change.tsFace));
        // addSize is checked before doSize and floors the result at 1, so size 10 with -12 gives
        // 1.
        if (mode & addSize)
            s.tsSize = SInt16(std::max(1, s.tsSize + change.tsSize));
        else if (mode & doSize)
            s.tsSize = change.tsSize;
        if (mode & doColor)
            s.tsColor = change.tsColor;
    }
    fRuns = std::move(runs);
    NormalizeRuns();
}

void TextRecord::SetRuns(std::vector<StyleRun> runs)
{
    // Empty input is ignored, so this call never leaves a styled record without runs.
    if (!fStyled || runs.empty())
        return;
    fRuns = std::move(runs);
    NormalizeRuns();
}

void TextRecord::NormalizeRuns()
{
    // Runs start inside the text in order, the first at 0, and neighbours differ.
    const SInt32 length = Length();
    std::vector<StyleRun> runs;
    for (const StyleRun& run : fRuns) {
        const SInt32 start = std::clamp<SInt32>(run.fStart, 0, length);
        if (!runs.empty() && start <= runs.back().fStart)
            runs.back().fStyle = run.fStyle;  // a later run at the same place wins
        else if (start < length || runs.empty())
            runs.push_back(StyleRun{start, run.fStyle});
    }
    if (!runs.empty())
        runs.front().fStart = 0;
    std::vector<StyleRun> merged;
    for (const StyleRun& run : runs)
        if (merged.empty() || !SameStyle(merged.back().fStyle, run.fStyle))
            merged.push_back(run);
    fRuns = std::move(merged);
}

} // namespace textedit
