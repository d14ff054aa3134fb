/*
 * Draws a record into its port. Draw clips to the requested area within the view rectangle,
 * redraws every line that crosses it and erases the space below the text, then restores the clip,
 * pen and colour. Each line is erased across the view's width, then gets its selection highlight
 * and its text in up to three spans: before, inside and after the selection. An active record with
 * an empty selection and the caret on also gets a one-pixel caret line. DrawAll and DrawCaretLine
 * run Draw over the whole view or over the caret's line band.
 */
#include "textedit/TextPainter.h"

#include "platform/QuickDrawText.h"

#include "textedit/TextLayout.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>

namespace textedit {
namespace {

RGBColor ToRGB(const QColor& c)
{
    // Multiplying by 257 maps 8-bit channels onto the 16-bit range, so 255 becomes 65535.
    return RGBColor{UInt16(c.red() * 257), UInt16(c.green() * 257), UInt16(c.blue() * 257)};
}

QColor PaletteColor(QPalette::ColorRole role)
{
    // The palette is used only when a QApplication exists; otherwise fixed colours are returned.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return QApplication::palette().color(QPalette::Active, role);
    return role == QPalette::Highlight ? QColor(0, 120, 215) : QColor(Qt::white);
}

Rect Intersection(const Rect& a, const Rect& b)
{
    Rect r{};
    SectRect(&a, &b, &r);
    return r;
}

// Draws [from, to) of one line at x on the baseline, run by run, in the given colour (the runs'
// own colours when null).
int DrawSpan(const TextRecord& record, SInt32 from, SInt32 to, int x, int baseline,
    const RGBColor* color)
{
    const std::string_view text = record.Text();
    while (from < to) {
        SInt32 runEnd = to;
        for (const StyleRun& run : record.Runs())
            if (run.fStart > from && run.fStart < runEnd)
                runEnd = run.fStart;
        const TextStyle style = record.StyleAt(from);
        UseStyle(style);
        // An explicit colour wins. Otherwise styled records use each run's colour, and plain
        // records keep the current foreground.
        if (color)
            RGBForeColor(color);
        else if (record.IsStyled())
            RGBForeColor(&style.tsColor);
        MoveTo(SInt16(x), SInt16(baseline));
        DrawText(text.data(), SInt16(from), SInt16(runEnd - from));
        // The x after the last run is returned so that spans can be chained.
        x += TextWidth(text.data(), SInt16(from), SInt16(runEnd - from));
        from = runEnd;
    }
    return x;
}

void DrawLine(const TextRecord& record, size_t index, const RGBColor& textColor)
{
    const TERec& r = record.R();
    const LineBox& line = record.fLines[index];
    const int top = TextLayout::LineTop(record, index);
    Rect band{SInt16(top), r.viewRect.left, SInt16(top + line.fHeight), r.viewRect.right};
    // The band spans the whole view width, so leftovers of earlier drawing are cleared.
    EraseRect(&band);

    const std::string_view text = record.Text();
    // The return that ends a line is not drawn.
    SInt32 end = line.fEnd;
    if (end > line.fStart && text[size_t(end - 1)] == '\r')
        --end;
    const int left = TextLayout::LineLeft(record, index);
    // The selection's ends, clamped to the line's drawn text, give the highlighted span on this
    // line.
    const SInt32 selA = std::clamp<SInt32>(r.selStart, line.fStart, end);
    const SInt32 selB = std::clamp<SInt32>(r.selEnd, line.fStart, end);
    // A line is highlighted only in an active record with a non-empty selection that overlaps it.
    const bool selected = r.active && r.selStart < r.selEnd && r.selStart <= line.fEnd
        && r.selEnd > line.fStart;
    if (selected) {
        const int x1 = left + TextLayout::Width(record, line.fStart, selA);
        // A selection that goes on past the line's end fills to the right edge.
        const int x2 = r.selEnd > end ? r.destRect.right
                                      : left + TextLayout::Width(record, line.fStart, selB);
        const RGBColor highlight = ToRGB(PaletteColor(QPalette::Highlight));
        Rect fill{band.top, SInt16(x1), band.bottom, SInt16(std::max(x1, x2))};
        RGBForeColor(&highlight);
        PaintRect(&fill);
    }
    const int baseline = top + line.fAscent;
    const RGBColor onHighlight = ToRGB(PaletteColor(QPalette::HighlightedText));
    RGBForeColor(&textColor);
    // Without a selection, the first span is the whole line. With one, it stops at selA, and the
    // selected part is drawn in the highlighted-text colour.
    int x = DrawSpan(record, line.fStart, selected ? selA : end, left, baseline,
        record.IsStyled() ? nullptr : &textColor);
    if (selected) {
        x = DrawSpan(record, selA, selB, x, baseline, &onHighlight);
        DrawSpan(record, selB, end, x, baseline, record.IsStyled() ? nullptr : &textColor);
    }
    // The caret shows only in an active record with an empty selection and caretState on, and only
    // on the caret's line. DrawCaretLine redraws that band, so a blink to off erases the caret.
    if (r.active && r.caretState && r.selStart == r.selEnd
        && TextLayout::LineOf(record, r.selStart) == index) {
        const int cx = TextLayout::XOf(record, r.selStart);
        RGBForeColor(&textColor);
        MoveTo(SInt16(cx), SInt16(top));
        LineTo(SInt16(cx), SInt16(top + line.fHeight - 1));
    }
}

} // namespace

void TextPainter::Draw(const TextRecord& record, const Rect& area)
{
    PortScope scope(record);
    const TERec& r = record.R();
    const Rect limit = Intersection(area, r.viewRect);
    // An empty area returns before any region is made.
    if (EmptyRect(&limit))
        return;
    RgnHandle saved = NewRgn();
    GetClip(saved);
    RgnHandle clip = NewRgn();
    RectRgn(clip, &limit);
    // The clip is the area within the view, intersected with the port's existing clip.
    SectRgn(clip, saved, clip);
    SetClip(clip);
    PenState pen;
    GetPenState(&pen);
    // The pen is normalised for the caret line and restored afterwards.
    PenNormal();

    RGBColor textColor;
    // The port's foreground on entry becomes the colour of the caret and of plain records' text.
    GetForeColor(&textColor);
    for (size_t i = 0; i < record.fLines.size(); ++i) {
        const int top = TextLayout::LineTop(record, i);
        // Lines wholly outside the area are skipped.
        if (top >= limit.bottom || top + record.fLines[i].fHeight <= limit.top)
            continue;
        DrawLine(record, i, textColor);
    }
    const int bottom = r.destRect.top + TextLayout::TextHeight(record);
    // The space between the end of the text and the bottom of the area is erased.
    if (bottom < limit.bottom) {
        Rect below{SInt16(std::max<int>(bottom, limit.top)), limit.left, limit.bottom, limit.right};
        EraseRect(&below);
    }
    RGBForeColor(&textColor);
    SetPenState(&pen);
    SetClip(saved);
    DisposeRgn(clip);
    DisposeRgn(saved);
}

void TextPainter::DrawAll(const TextRecord& record)
{
    Draw(record, record.R().viewRect);
}

void TextPainter::DrawCaretLine(const TextRecord& record)
{
    if (record.fLines.empty())
        return;
    const size_t line = TextLayout::LineOf(record, record.R().selStart);
    const int top = TextLayout::LineTop(record, line);
    const Rect band{SInt16(top), record.R().viewRect.left,
        SInt16(top + record.fLines[line].fHeight), record.R().viewRect.right};
    Draw(record, band);
}

Rect TextPainter::SelectionRect(const TextRecord& record)
{
    const TERec& r = record.R();
    const size_t line = TextLayout::LineOf(record, r.selStart);
    const int top = TextLayout::LineTop(record, line);
    // This is a one-pixel-wide rectangle at the caret; with no lines, the record's lineHeight
    // gives its height.
    const int height = record.fLines.empty() ? r.lineHeight : record.fLines[line].fHeight;
    const int x = TextLayout::XOf(record, r.selStart);
    return Rect{SInt16(top), SInt16(x), SInt16(top + height), SInt16(x + 1)};
}

} // namespace textedit
