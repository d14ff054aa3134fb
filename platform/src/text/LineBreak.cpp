/*
 * Finds where a run of text must wrap to fit a width, for StyledLineBreak. Widths come from the
 * measure installed with SetTextWidthMeasure, or else from the application font or a count of one
 * per character. FindLineBreak first tries the whole run up to and including the first carriage
 * return, then the last Unicode line-break opportunity that fits, and, only when the run starts
 * its line, a cut between characters. Trailing blanks never count against the width.
 * StyledLineBreak converts between 16.16 fixed-point widths and doubles and reads *textOffset as
 * the first-run flag.
 */
#include "platform/LineBreak.h"

#include "platform/TextUtils.h"
#include "platform/UnicodeText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

TextWidthMeasure& InstalledMeasure()
{
    // A function-local static exists on first use; when it is empty, MeasureTextWidth falls back
    // to DefaultMeasure.
    static TextWidthMeasure measure;
    return measure;
}

// The application's font, or one unit per character when there is no GUI application.
double DefaultMeasure(const char* text, size_t length)
{
    // Font metrics need a GUI application, so a plain core application falls back to counting
    // characters.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return QFontMetricsF(QGuiApplication::font())
            .horizontalAdvance(platform::QStringFromUTF8Bytes(text, length));
    }
    return double(platform::UTF8CharacterCount(reinterpret_cast<const UInt8*>(text), length));
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Moves end back past spaces, tabs, CRs and LFs, but never below start.
size_t VisibleEnd(std::string_view text, size_t start, size_t end)
{
    while (end > start && IsBlank(text[end - 1]))
        --end;
    return end;
}

// The byte offsets in (start, limit) after which Unicode line breaking allows a new line.
std::vector<size_t> BreakOpportunities(std::string_view text, size_t start, size_t limit)
{
    const auto* bytes = reinterpret_cast<const UInt8*>(text.data());
    // The byte offset of every UTF-16 position of the decoded text.
    std::vector<size_t> byteOfUnit;
    byteOfUnit.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size();) {
        const size_t n = platform::UTF8CharacterLength(bytes, text.size(), i);
        byteOfUnit.push_back(i);
        // A four-byte sequence decodes to a surrogate pair, two UTF-16 units, and both must map to
        // its first byte; an invalid byte decodes to one escape unit, so the table stays aligned
        // with decoded.
        if (n == 4)
            byteOfUnit.push_back(i);   // the low surrogate of the pair
        i += n;
    }
    byteOfUnit.push_back(text.size());

    const QString decoded = platform::QStringFromUTF8Bytes(text);
    // The whole text is decoded, not just the slice, so breaking rules can see context before
    // start.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, decoded);
    std::vector<size_t> result;
    // toNextBoundary returns -1 at the end; position 0 is never a break after any text.
    for (qsizetype p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary()) {
        const size_t offset = byteOfUnit[size_t(std::min<qsizetype>(p, decoded.size()))];
        if (offset >= limit)
            break;
        if (offset > start)
            result.push_back(offset);
    }
    return result;
}

} // namespace

TextWidthMeasure SetTextWidthMeasure(TextWidthMeasure measure)
{
    // Returns the old measure so the caller can put it back.
    TextWidthMeasure previous = std::move(InstalledMeasure());
    InstalledMeasure() = std::move(measure);
    return previous;
}

namespace platform {

double MeasureTextWidth(std::string_view text)
{
    const TextWidthMeasure& measure = InstalledMeasure();
    return measure ? measure(text.data(), text.size()) : DefaultMeasure(text.data(), text.size());
}

// Example with one unit per character and width 10: "hello world" needs 11, so the whole run
// fails; the break after "hello " fits because "hello" measures 5, so the result is a word break
// at 6.
LineBreak FindLineBreak(std::string_view text, size_t start, size_t end, double width,
    bool firstRunOnLine, const TextWidthMeasure& measure)
{
    end = std::min(end, text.size());
    start = std::min(start, end);
    auto widthOf = [&](size_t from, size_t to) {
        return to > from ? measure(text.data() + from, to - from) : 0.0;
    };
    auto fits = [&](size_t to) { return widthOf(start, VisibleEnd(text, start, to)) <= width; };

    // A carriage return ends the line after it.
    const size_t cr = text.substr(0, end).find('\r', start);
    // The carriage return itself stays on this line.
    const size_t limit = cr == std::string_view::npos ? end : cr + 1;
    if (fits(limit)) {
        if (cr != std::string_view::npos)
            return {smBreakWord, limit, 0};
        // The remaining width is measured over the full run, trailing blanks included.
        return {smBreakOverflow, end, width - widthOf(start, end)};
    }

    // The last word break that fits; widths grow with the text, so the scan stops at the first
    // break that does not.
    size_t best = start;
    for (size_t offset : BreakOpportunities(text, start, limit)) {
        if (!fits(offset))
            break;
        best = offset;
    }
    if (best > start)
        return {smBreakWord, best, 0};
    // When other runs are already on the line, breaking before this run moves the whole word to
    // the next line.
    if (!firstRunOnLine)
        return {smBreakWord, start, 0};

    // No word fits on an otherwise empty line: as many characters as fit, at least one.
    const auto* bytes = reinterpret_cast<const UInt8*>(text.data());
    // The first character is always taken even if it is too wide, so every call advances.
    size_t cut = UTF8NextBoundary(bytes, end, start);
    for (size_t next = UTF8NextBoundary(bytes, end, cut); cut < limit && fits(next);
         next = UTF8NextBoundary(bytes, end, next))
        cut = next;
    return {smBreakChar, std::min(cut, limit), 0};
}

} // namespace platform

StyledLineBreakCode StyledLineBreak(Ptr textPtr, SInt32 textLen, SInt32 textStart,
    SInt32 textEnd, SInt32 /*flags*/, Fixed* textWidth, SInt32* textOffset)
{
    // On bad input the offset is set to start and overflow is reported.
    if (!textPtr || !textWidth || !textOffset || textLen <= 0) {
        if (textOffset)
            *textOffset = std::max<SInt32>(textStart, 0);
        return smBreakOverflow;
    }
    const std::string_view text(textPtr, size_t(textLen));
    const size_t start = size_t(std::clamp<SInt32>(textStart, 0, textLen));
    const size_t end = size_t(std::clamp<SInt32>(textEnd, SInt32(start), textLen));
    const TextWidthMeasure measure = [](const char* t, size_t n) {
        return platform::MeasureTextWidth(std::string_view(t, n));
    };
    const platform::LineBreak result = platform::FindLineBreak(text, start, end,
        double(*textWidth) / 65536.0, *textOffset != 0, measure);
    *textOffset = SInt32(result.offset);
    // *textWidth changes only on overflow, where it receives the width left over, in 16.16 fixed
    // point (65536 per unit).
    if (result.code == smBreakOverflow)
        *textWidth = Fixed(std::lround(result.remainingWidth * 65536.0));
    return result.code;
}

// The length minus trailing blanks, 0 for a null or empty buffer.
long VisibleLength(Ptr textPtr, long textLength)
{
    if (!textPtr || textLength <= 0)
        return 0;
    return long(VisibleEnd(std::string_view(textPtr, size_t(textLength)), 0, size_t(textLength)));
}
