// Text settings, drawing and measuring in the current port. Text bytes are UTF-8.
#include "platform/QuickDrawText.h"

#include "platform/LineBreak.h"

#include "toolbox/quickdraw/FontTable.h"
#include "toolbox/quickdraw/PortPainter.h"

#include <QFontMetrics>

#include <algorithm>

using namespace toolbox;

namespace {

QFont PortFont(const OpaqueGrafPtr& port)
{
    // Font number, size and face go to the shared font table, which picks the Qt font.
    return FontTable::Shared().FontFor(port.fTextFont, port.fTextSize, port.fTextFace);
}

QString Decode(const void* buf, long first, long count)
{
    // A null buffer or a count of zero or less gives an empty string, which draws nothing and
    // measures 0.
    if (!buf || count <= 0)
        return QString();
    return QString::fromUtf8(static_cast<const char*>(buf) + first, count);
}

int WidthOf(const QString& s)
{
    // Without fonts every character measures 7 pixels, counted in UTF-16 units: "abc" is 21.
    if (!FontTable::Available())
        return int(s.size()) * 7;
    return QFontMetrics(PortFont(CurrentPort())).horizontalAdvance(s);
}

// Line breaking (StyledLineBreak) measures in the current port's font once QuickDraw's text
// calls are part of the program.
const bool gPortMeasureInstalled = [] {
    // Runs during static initialisation of this file's globals.
    SetTextWidthMeasure([](const char* text, size_t length) {
        return double(WidthOf(QString::fromUtf8(text, qsizetype(length))));
    });
    return true;
}();

// Draws `s` with its baseline's left end at `at` in the port's text mode.
void DrawAt(const QString& s, QPoint at, int width)
{
    OpaqueGrafPtr& port = CurrentPort();
    if (s.isEmpty() || !FontTable::Available())
        return;
    const QFont font = PortFont(port);
    const QFontMetrics metrics(font);
    // The box runs from the ascent above the baseline down through the font's full height, across
    // the measured width.
    const QRect box(at.x(), at.y() - metrics.ascent(), width, metrics.height());
    PortPainter painter(port);
    QPainter& p = painter.Painter();
    p.setFont(font);
    QColor ink = ToQColor(port.fForeColor);
    switch (port.fTextMode) {
    case srcCopy:
        // Copy mode fills the box with the background colour before the text is drawn.
        p.fillRect(box, ToQColor(port.fBackColor));
        break;
    case srcBic:
        // Bic draws the text in the background colour.
        ink = ToQColor(port.fBackColor);
        break;
    case srcXor:
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // Xor draws white with XOR, flipping the pixels under the glyphs.
        ink = Qt::white;
        break;
    default:
        break;
    }
    p.setPen(ink);
    p.drawText(at, s);
    // Widened by 2 pixels on each side for glyphs that reach past their advance.
    painter.Touch(box.adjusted(-2, 0, 2, 0));
}

void DrawAndAdvance(const QString& s)
{
    OpaqueGrafPtr& port = CurrentPort();
    // Measured before drawing, so the pen moves by this width even when fonts are unavailable and
    // nothing is drawn.
    const int width = WidthOf(s);
    DrawAt(s, QPoint(port.fPenLoc.h, port.fPenLoc.v), width);
    port.fPenLoc.h = SInt16(port.fPenLoc.h + width);
}

} // namespace

void TextFont(SInt16 font) { CurrentPort().fTextFont = font; }
void TextFace(StyleParameter face) { CurrentPort().fTextFace = Style(face); }
void TextSize(SInt16 size) { CurrentPort().fTextSize = size; }
void TextMode(SInt16 mode) { CurrentPort().fTextMode = mode; }

SInt16 GetPortTextFont(CGrafPtr port)
{
    // A port that is not live reads as the defaults: 0 here, and srcOr for the mode.
    return OpaqueGrafPtr::IsLive(port) ? port->fTextFont : 0;
}

Style GetPortTextFace(CGrafPtr port)
{
    return OpaqueGrafPtr::IsLive(port) ? port->fTextFace : 0;
}

SInt16 GetPortTextSize(CGrafPtr port)
{
    return OpaqueGrafPtr::IsLive(port) ? port->fTextSize : 0;
}

SInt16 GetPortTextMode(CGrafPtr port)
{
    return OpaqueGrafPtr::IsLive(port) ? port->fTextMode : srcOr;
}

void GetFontInfo(FontInfo* info)
{
    if (!info)
        return;
    if (!FontTable::Available()) {
        *info = FontInfo{10, 3, 12, 2};
        return;
    }
    const QFontMetrics m(PortFont(CurrentPort()));
    info->ascent = SInt16(m.ascent());
    info->descent = SInt16(m.descent());
    info->widMax = SInt16(m.maxWidth());
    // A negative leading from Qt is clamped to 0.
    info->leading = SInt16(std::max(0, m.leading()));
}

void DrawString(ConstStr255Param s)
{
    // A Pascal string: byte 0 holds the length and the text starts at byte 1.
    if (s)
        DrawAndAdvance(Decode(s, 1, s[0]));
}

void DrawText(const void* textBuf, SInt16 firstByte, SInt16 byteCount)
{
    DrawAndAdvance(Decode(textBuf, firstByte, byteCount));
}

void DrawChar(SInt16 ch)
{
    // Only the low byte of ch is used, decoded as a single UTF-8 byte.
    const char c = char(ch);
    DrawAndAdvance(Decode(&c, 0, 1));
}

SInt16 StringWidth(ConstStr255Param s)
{
    return s ? SInt16(WidthOf(Decode(s, 1, s[0]))) : 0;
}

SInt16 TextWidth(const void* textBuf, SInt16 firstByte, SInt16 byteCount)
{
    return SInt16(WidthOf(Decode(textBuf, firstByte, byteCount)));
}

SInt16 CharWidth(SInt16 ch)
{
    const char c = char(ch);
    return SInt16(WidthOf(Decode(&c, 0, 1)));
}

void DrawJustified(const void* textPtr, SInt32 textLength, Fixed slop, JustStyleCode, Point,
    Point)
{
    const QString text = Decode(textPtr, 0, textLength);
    // Only spaces count as blanks.
    const int blanks = int(text.count(QLatin1Char(' ')));
    if (blanks == 0 || slop <= 0) {
        DrawAndAdvance(text);
        return;
    }
    // Each blank gets an equal share of the slop; the fractions are carried along.
    // Each word starts where it would without justification plus the shares of the blanks
    // before it.
    OpaqueGrafPtr& port = CurrentPort();
    // slop is 16.16 fixed point: 0x00030000 spread over 2 blanks gives 1.5 pixels each.
    const double share = double(slop) / 65536.0 / blanks;
    const int h = port.fPenLoc.h;
    const int v = port.fPenLoc.v;
    int blanksBefore = 0;
    // Using <= lets a trailing space produce a final empty word, which DrawAt skips; moving start
    // past the last space ends the loop.
    for (int start = 0; start <= text.size();) {
        int end = int(text.indexOf(QLatin1Char(' '), start));
        if (end < 0)
            end = int(text.size());
        const QString word = text.mid(start, end - start);
        // Example: for "ab cd" with a share of 1.5, "cd" starts at h plus the width of "ab " plus
        // int(1.5 * 1), that is 1 extra pixel.
        const int x = h + WidthOf(text.left(start)) + int(share * blanksBefore);
        DrawAt(word, QPoint(x, v), WidthOf(word));
        ++blanksBefore;
        start = end + 1;
    }
    // The pen ends after the full text width plus the whole pixels of slop; the fraction is
    // dropped.
    port.fPenLoc.h = SInt16(h + WidthOf(text) + int(slop >> 16));
}
