// Draws a record's lines into its port: each line's band is erased, the selection of an active
// record is filled with the desktop's highlight colour, the text is drawn run by run, and the
// caret is a one-pixel line. Everything is clipped to the view rectangle.
#pragma once

#include "textedit/TextRecord.h"

namespace textedit {

class TextPainter {
public:
    // Draws the lines that meet `area` (local); the part of the view below the text is erased.
    static void Draw(const TextRecord& record, const Rect& area);
    static void DrawAll(const TextRecord& record);
    // Draws the line that holds the caret again (to show or hide it).
    static void DrawCaretLine(const TextRecord& record);
    // The selection's rectangle on the first line it meets (local).
    static Rect SelectionRect(const TextRecord& record);
};

} // namespace textedit
