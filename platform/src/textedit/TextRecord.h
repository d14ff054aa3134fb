// The private side of a TextEdit record: the style runs, the laid-out lines, the bytes of a
// character still being typed, and the click and caret state. The text itself lives in the
// record's handle, so that callers that write into it see their change after TECalText.
#pragma once

#include "platform/TextEdit.h"

#include <string>
#include <string_view>
#include <vector>

namespace textedit {

struct StyleRun {
    SInt32 fStart;
    TextStyle fStyle;
};

// A laid-out line: its text and its place relative to the destination rectangle's top.
struct LineBox {
    SInt32 fStart;
    SInt32 fEnd;       // the next line's start
    int fTop;
    int fHeight;
    int fAscent;
};

class TextRecord {
public:
    static TEHandle Create(const Rect* destRect, const Rect* viewRect, bool styled);
    static void Destroy(TEHandle handle);
    // The record behind a handle; null for anything that is not a live record.
    static TextRecord* Of(TEHandle handle);

    TERec& R() const { return **fHandle; }
    TEHandle Handle() const { return fHandle; }
    std::string_view Text() const;
    SInt32 Length() const { return R().teLength; }

    // Replaces [from, to) with the bytes (cut so that the text stays within kTEMaxLength) in
    // the given style (the style at `from` when null). Returns the number of bytes inserted.
    SInt32 Replace(SInt32 from, SInt32 to, std::string_view bytes, const TextStyle* style);
    // Character boundaries around an offset (UTF-8).
    SInt32 PreviousBoundary(SInt32 offset) const;
    SInt32 NextBoundary(SInt32 offset) const;
    SInt32 Boundary(SInt32 offset) const;   // the boundary at or before the offset
    // The word (letters, digits, characters beyond ASCII) around an offset.
    void WordAround(SInt32 offset, SInt32* start, SInt32* end) const;

    bool IsStyled() const { return fStyled; }
    const std::vector<StyleRun>& Runs() const { return fRuns; }
    TextStyle StyleAt(SInt32 offset) const;
    // The style of the record as a whole (plain records: the record's fields and the port's
    // foreground colour).
    TextStyle BaseStyle() const;
    void ApplyStyle(SInt32 from, SInt32 to, SInt16 mode, const TextStyle& style);
    void SetRuns(std::vector<StyleRun> runs);

    std::vector<LineBox> fLines;
    std::string fPendingBytes;       // a character typed one byte at a time
    bool fAutoView = false;
    bool fHasNullStyle = false;      // the style for the next typing, set on an empty selection
    TextStyle fNullStyle{};
    UInt32 fLastClickTicks = 0;
    bool fCaretShown = false;

private:
    TextRecord(TEHandle handle, bool styled) : fHandle(handle), fStyled(styled) {}
    void NormalizeRuns();

    TEHandle fHandle;
    bool fStyled;
    std::vector<StyleRun> fRuns;
};

// Style equality and the font metrics of a style (in pixels).
bool SameStyle(const TextStyle& a, const TextStyle& b);
struct StyleMetrics {
    int fAscent;
    int fHeight;
};
StyleMetrics MetricsOf(const TextStyle& style);

} // namespace textedit
