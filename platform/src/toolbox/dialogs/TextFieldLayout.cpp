/*
 * Breaks UTF-8 text into lines that fit a pixel width, and converts between byte offsets and
 * points within those lines. LayOut has to run first, because it stores the text and font that
 * WidthOf measures with and it fills fLines, which every query method reads. Each line is a
 * half-open byte range. A return byte sits between one line's end and the next line's start, while
 * a wrapped line's successor starts exactly at its end. Widths are measured on the whole substring
 * from the line's start, not summed character by character.
 */
#include "toolbox/dialogs/TextFieldLayout.h"

#include "platform/TextUtils.h"

#include <QFontMetrics>

#include <algorithm>

namespace toolbox {

namespace {

bool IsBreak(char c)
{
    return c == '\r' || c == '\n';
}

const UInt8* Bytes(const std::string& s)
{
    return reinterpret_cast<const UInt8*>(s.data());
}

} // namespace

// An empty or reversed range measures 0; otherwise the bytes are decoded as UTF-8, so both ends
// must lie on character boundaries.
int TextFieldLayout::WidthOf(size_t from, size_t to) const
{
    if (to <= from)
        return 0;
    const QString s = QString::fromUtf8(fText.data() + from, qsizetype(to - from));
    return QFontMetrics(fFont).horizontalAdvance(s);
}

// Each pass grows a line one character at a time until adding the next character would exceed
// `width`; the first character is always taken, so a character wider than the field gets a line of
// its own and the loop still advances.
void TextFieldLayout::LayOut(const std::string& text, const QFont& font, int width)
{
    fText = text;
    fFont = font;
    const QFontMetrics metrics(font);
    fLineHeight = metrics.height();
    fAscent = metrics.ascent();
    fLines.clear();
    const size_t length = text.size();
    size_t start = 0;
    while (true) {
        size_t end = start;
        size_t lastBlank = std::string::npos;
        while (end < length && !IsBreak(text[end])) {
            const size_t next = platform::UTF8NextBoundary(Bytes(text), length, end);
            if (end > start && WidthOf(start, next) > width)
                break;
            if (text[end] == ' ')
                lastBlank = next;
            end = next;
        }
        // Only a stop on an ordinary character counts as overflow; stopping at a return or at the
        // end of the text keeps the whole run.
        const bool overflowed = end < length && !IsBreak(text[end]);
        // Wraps just after the last blank so that the blank stays on the upper line: "ab cd" with
        // room for "ab c" gives {0,3} "ab " and {3,5} "cd". With no blank, the line breaks
        // mid-word.
        if (overflowed && lastBlank != std::string::npos && lastBlank > start)
            end = lastBlank;
        fLines.push_back({start, end});
        if (end >= length)
            break;
        // Skips one return byte, so "\r\n" yields an empty line between the two bytes.
        start = IsBreak(text[end]) ? end + 1 : end;
        // Text ending in a return gets a final empty line at its end, so "ab\r" gives {0,2} and
        // {3,3}.
        if (start >= length && IsBreak(text[end])) {
            fLines.push_back({start, start});
            break;
        }
    }
}

size_t TextFieldLayout::LineOf(size_t offset) const
{
    // An offset where a wrapped line ends is the start of the next one.
    for (size_t i = fLines.size(); i-- > 0;)
        if (fLines[i].fStart <= offset)
            return i;
    // Reached only when no lines exist, since after LayOut the first line always starts at 0.
    return 0;
}

int TextFieldLayout::XOf(size_t offset) const
{
    if (fLines.empty())
        return 0;
    const Line& line = fLines[LineOf(offset)];
    return WidthOf(line.fStart, std::min(offset, line.fEnd));
}

size_t TextFieldLayout::OffsetAt(QPoint point) const
{
    if (fLines.empty())
        return 0;
    // The row comes from y by integer division, clamped so that points above the text pick the
    // first line and points below pick the last; max avoids dividing by zero.
    const int index = std::clamp(point.y() / std::max(fLineHeight, 1), 0,
        int(fLines.size()) - 1);
    const Line& line = fLines[size_t(index)];
    size_t best = line.fStart;
    // Starts from the line's start, at distance |x|, and tries each later boundary, keeping the
    // first nearest: with widths 0, 7, 14 and x=10 the distances are 10, 3 and 4, so the offset
    // after the first character wins.
    int bestDistance = std::abs(point.x());
    for (size_t at = line.fStart; at < line.fEnd;) {
        at = platform::UTF8NextBoundary(Bytes(fText), fText.size(), at);
        const int distance = std::abs(WidthOf(line.fStart, at) - point.x());
        if (distance < bestDistance) {
            best = at;
            bestDistance = distance;
        }
    }
    return best;
}

size_t TextFieldLayout::OffsetOnLine(size_t offset, int lineDelta) const
{
    const int target = int(LineOf(offset)) + lineDelta;
    if (target < 0 || target >= int(fLines.size()))
        return offset;
    // Aims at the middle of the target row, so the integer division in OffsetAt lands on that row.
    return OffsetAt(QPoint(XOf(offset), target * fLineHeight + fLineHeight / 2));
}

} // namespace toolbox
