/*
 * Breaks a record's text into lines and converts between offsets and local coordinates. LayOut
 * fills fLines and the record's lineStarts; the other functions read fLines, so LayOut has to run
 * after each change of text, style or destRect. Widths are measured with TextWidth in the record's
 * port, run by run in each run's style. PortScope puts the port's font, face, size and colour back
 * afterwards. Line tops in fLines are relative to destRect.top, so scrolling only moves destRect.
 */
#include "textedit/TextLayout.h"

#include "platform/LineBreak.h"
#include "platform/QuickDrawText.h"

#include <algorithm>

namespace textedit {
namespace {

constexpr double kUnlimited = 1e9;

double DestWidth(const TextRecord& record)
{
    const Rect& d = record.R().destRect;
    const int width = d.right - d.left;
    // A destination with no width does not wrap at all.
    return width > 0 ? width : kUnlimited;
}

// The end of the paragraph that starts at `from`: the offset of its return, or the text's end.
SInt32 ParagraphEnd(std::string_view text, SInt32 from)
{
    const size_t cr = text.find('\r', size_t(from));
    return cr == std::string_view::npos ? SInt32(text.size()) : SInt32(cr);
}

// Where the line starting at `start` ends within the paragraph [start, paragraphEnd), measuring
// run by run as StyledLineBreak does.
SInt32 BreakLine(const TextRecord& record, SInt32 start, SInt32 paragraphEnd)
{
    const std::string_view text = record.Text();
    double remaining = DestWidth(record);
    SInt32 at = start;
    bool first = true;
    while (at < paragraphEnd) {
        SInt32 runEnd = paragraphEnd;
        for (const StyleRun& run : record.Runs())
            if (run.fStart > at && run.fStart < runEnd)
                runEnd = run.fStart;
        UseStyle(record.StyleAt(at));
        const platform::LineBreak lb = platform::FindLineBreak(text, size_t(at), size_t(runEnd),
            remaining, first, [](const char* t, size_t n) {
                // Counts are capped to fit TextWidth's SInt16 length.
                return double(TextWidth(t, 0, SInt16(std::min<size_t>(n, 32767))));
            });
        // Any break other than overflow ends the line. On the first run the break is pushed to at
        // least one byte past at, so every line advances even when nothing fits.
        if (lb.code != smBreakOverflow)
            return std::max<SInt32>(SInt32(lb.offset), first ? at + 1 : at);
        // The whole run fit, so the next run is measured against the width that remains.
        remaining = lb.remainingWidth;
        at = runEnd;
        first = false;
    }
    return paragraphEnd;
}

void Measure(const TextRecord& record, LineBox& line)
{
    const TERec& r = record.R();
    if (!record.IsStyled()) {
        // Plain records use the record-wide height and ascent.
        line.fHeight = r.lineHeight;
        line.fAscent = r.fontAscent;
        return;
    }
    int ascent = 0;
    int descent = 0;
    auto take = [&](const TextStyle& style) {
        const StyleMetrics m = MetricsOf(style);
        ascent = std::max(ascent, m.fAscent);
        descent = std::max(descent, m.fHeight - m.fAscent);
    };
    take(record.StyleAt(line.fStart));
    for (const StyleRun& run : record.Runs())
        if (run.fStart > line.fStart && run.fStart < line.fEnd)
            take(run.fStyle);
    line.fAscent = ascent;
    // Ascent and descent are each the largest over the line's styles. Styles with ascent 10 and
    // height 13, and with ascent 8 and height 14, give ascent 10, descent 6 and height 16.
    line.fHeight = ascent + descent;
}

} // namespace

PortScope::PortScope(const TextRecord& record)
{
    GetPort(&fSaved);
    // The record's port is made current only when it is valid. The text settings saved next are
    // those of whichever port is then current.
    if (record.R().inPort && IsValidPort(record.R().inPort))
        SetPort(record.R().inPort);
    GrafPtr port = nullptr;
    GetPort(&port);
    fFont = GetPortTextFont(port);
    fFace = GetPortTextFace(port);
    fSize = GetPortTextSize(port);
    GetForeColor(&fFore);
}

PortScope::~PortScope()
{
    // These settings are restored while the record's port is still current, and only then is the
    // earlier port put back.
    TextFont(fFont);
    TextFace(fFace);
    TextSize(fSize);
    RGBForeColor(&fFore);
    if (fSaved)
        SetPort(fSaved);
}

void UseStyle(const TextStyle& style)
{
    TextFont(style.tsFont);
    TextFace(style.tsFace);
    TextSize(style.tsSize);
}

void TextLayout::LayOut(TextRecord& record)
{
    PortScope scope(record);
    TERec& r = record.R();
    const std::string_view text = record.Text();
    const SInt32 length = SInt32(text.size());
    record.fLines.clear();
    SInt32 start = 0;
    int top = 0;
    // The do-while gives even empty text one line, and layout stops at kTEMaxLines lines.
    do {
        const SInt32 paragraphEnd = ParagraphEnd(text, start);
        // A negative crOnly breaks lines only at returns.
        SInt32 end = r.crOnly < 0 ? paragraphEnd : BreakLine(record, start, paragraphEnd);
        if (end >= paragraphEnd && paragraphEnd < length)
            end = paragraphEnd + 1;  // the return belongs to its line
        LineBox line{start, end, top, 0, 0};
        Measure(record, line);
        top += line.fHeight;
        record.fLines.push_back(line);
        start = end;
    } while (start < length && record.fLines.size() < size_t(kTEMaxLines));
    // After a final return the caret stands on an empty line of its own.
    if (length > 0 && text.back() == '\r' && record.fLines.size() < size_t(kTEMaxLines)) {
        LineBox line{length, length, top, 0, 0};
        Measure(record, line);
        record.fLines.push_back(line);
    }
    // lineStarts holds nLines + 1 entries, and the last one is the text length.
    r.nLines = SInt16(record.fLines.size());
    for (size_t i = 0; i < record.fLines.size(); ++i)
        r.lineStarts[i] = SInt16(record.fLines[i].fStart);
    r.lineStarts[r.nLines] = SInt16(length);
}

size_t TextLayout::LineOf(const TextRecord& record, SInt32 offset)
{
    size_t line = 0;
    for (size_t i = 0; i < record.fLines.size(); ++i)
        if (record.fLines[i].fStart <= offset)
            line = i;
    return line;
}

int TextLayout::Width(const TextRecord& record, SInt32 from, SInt32 to)
{
    if (to <= from)
        return 0;
    PortScope scope(record);
    const std::string_view text = record.Text();
    int width = 0;
    SInt32 at = from;
    // Each run is measured in its own style, with the range split at every run start inside it.
    while (at < to) {
        SInt32 runEnd = to;
        for (const StyleRun& run : record.Runs())
            if (run.fStart > at && run.fStart < runEnd)
                runEnd = run.fStart;
        UseStyle(record.StyleAt(at));
        width += TextWidth(text.data(), SInt16(at), SInt16(runEnd - at));
        at = runEnd;
    }
    return width;
}

int TextLayout::LineLeft(const TextRecord& record, size_t line)
{
    const TERec& r = record.R();
    if (line >= record.fLines.size())
        return r.destRect.left;
    const LineBox& box = record.fLines[line];
    const std::string_view text = record.Text();
    // Slack is the width left over after the part of the line that VisibleLength counts. Centred
    // lines take half of it, flush-right lines all of it, and other lines none.
    const long visible = VisibleLength(text.data() + box.fStart, box.fEnd - box.fStart);
    const int slack = r.destRect.right - r.destRect.left
        - Width(record, box.fStart, box.fStart + SInt32(visible));
    switch (r.just) {
    case teCenter: return r.destRect.left + slack / 2;
    case teFlushRight: return r.destRect.left + slack;
    default: return r.destRect.left;
    }
}

int TextLayout::XOf(const TextRecord& record, SInt32 offset)
{
    const size_t line = LineOf(record, offset);
    const SInt32 start = record.fLines.empty() ? 0 : record.fLines[line].fStart;
    return LineLeft(record, line) + Width(record, start, offset);
}

int TextLayout::LineTop(const TextRecord& record, size_t line)
{
    const int top = record.R().destRect.top;
    if (line < record.fLines.size())
        return top + record.fLines[line].fTop;
    // Past the last line, the top is the end of the text.
    return top + TextHeight(record);
}

int TextLayout::TextHeight(const TextRecord& record)
{
    if (record.fLines.empty())
        return 0;
    const LineBox& last = record.fLines.back();
    return last.fTop + last.fHeight;
}

SInt32 TextLayout::OffsetAt(const TextRecord& record, QPoint local)
{
    if (record.fLines.empty())
        return 0;
    size_t line = 0;
    const int y = local.y() - record.R().destRect.top;
    while (line + 1 < record.fLines.size() && y >= record.fLines[line + 1].fTop)
        ++line;
    const LineBox& box = record.fLines[line];
    const bool last = line + 1 == record.fLines.size();
    // On a line that goes on below, the caret stays before its last character.
    const SInt32 end = last ? box.fEnd : std::max(box.fStart, record.PreviousBoundary(box.fEnd));
    const int left = LineLeft(record, line);
    SInt32 best = box.fStart;
    int previousX = left;
    // The caret lands before a character when x is left of that character's midpoint. With
    // characters spanning 0..8 and 8..16 and x at 5, the result is offset 1.
    for (SInt32 at = box.fStart; at < end;) {
        const SInt32 next = record.NextBoundary(at);
        const int nextX = left + Width(record, box.fStart, next);
        if (local.x() < (previousX + nextX) / 2)
            return at;
        best = next;
        previousX = nextX;
        at = next;
    }
    return best;
}

SInt32 TextLayout::OffsetOnLine(const TextRecord& record, SInt32 offset, int lineDelta)
{
    const int line = int(LineOf(record, offset)) + lineDelta;
    // Moving above the first line gives 0, and moving below the last line gives the text's end.
    if (line < 0)
        return 0;
    if (line >= int(record.fLines.size()))
        return record.Length();
    const int x = XOf(record, offset);
    // The target line is probed at its top, at the same x as the offset.
    const int y = record.R().destRect.top + record.fLines[size_t(line)].fTop;
    return OffsetAt(record, QPoint(x, y));
}

} // namespace textedit
