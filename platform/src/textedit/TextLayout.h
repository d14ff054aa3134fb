// Where the text of a record lies: the lines it breaks into within the destination rectangle
// (at returns, and where words no longer fit unless the record breaks at returns only), their
// heights, and the conversions between offsets and local points. Widths are measured in the
// record's port with each run's font.
#pragma once

#include "textedit/TextRecord.h"

#include <QPoint>

namespace textedit {

class TextLayout {
public:
    // Breaks the text into lines and fills the record's line starts.
    static void LayOut(TextRecord& record);
    // The line that holds the offset: the last one that starts at or before it.
    static size_t LineOf(const TextRecord& record, SInt32 offset);
    // The width of [from, to), which lie on one line.
    static int Width(const TextRecord& record, SInt32 from, SInt32 to);
    // The local x of an offset on its line, and the left end of a line.
    static int XOf(const TextRecord& record, SInt32 offset);
    static int LineLeft(const TextRecord& record, size_t line);
    // The local top of a line.
    static int LineTop(const TextRecord& record, size_t line);
    // The offset nearest a local point.
    static SInt32 OffsetAt(const TextRecord& record, QPoint local);
    // The offset at the same x on a line further up or down (kept within the text).
    static SInt32 OffsetOnLine(const TextRecord& record, SInt32 offset, int lineDelta);
    static int TextHeight(const TextRecord& record);
};

// Makes the record's port current and puts the previous one back afterwards.
class PortScope {
public:
    explicit PortScope(const TextRecord& record);
    ~PortScope();
    PortScope(const PortScope&) = delete;
    PortScope& operator=(const PortScope&) = delete;

private:
    GrafPtr fSaved = nullptr;
    SInt16 fFont;
    Style fFace;
    SInt16 fSize;
    RGBColor fFore;
};

// Sets the port's text font, face and size to a style.
void UseStyle(const TextStyle& style);

} // namespace textedit
