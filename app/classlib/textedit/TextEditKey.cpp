/*
 * Handles a key-down for a TextEdit record. Command and Shift arrows move or extend the selection,
 * by a character, to the same column of the next or previous line, or to the ends of a line or of
 * the text, through TESetSelect. Delete and Clear remove the selection, and forward delete first
 * widens an empty selection by one character. Escape is dropped, and other keys without Command go
 * to TEKey. Line positions come from the record's lineStarts and nLines through LineOfPosition,
 * LineEnd and SameOffsetIn.
 */
#include "textedit/TextEditKey.h"

#include <algorithm>

namespace {

// Virtual key codes, compared against bits 8 to 15 of the event message.
enum : UInt16 {
    kLeftArrowKey = 123,
    kRightArrowKey = 124,
    kDownArrowKey = 125,
    kUpArrowKey = 126,
    kDeleteKey = 51,
    kForwardDeleteKey = 117,
    kClearKey = 71,
    kEscapeKey = 53,
};

SInt32 LineStart(TEHandle te, SInt16 line)
{
    return (*te)->lineStarts[line];
}

// The end of a line: the character before the next line's start, or the end of the text on
// the last line.
SInt32 LineEnd(TEHandle te, SInt16 line)
{
    // The last line, or any line past it, ends at teLength.
    if (line + 1 >= (*te)->nLines)
        return (*te)->teLength;
    return std::max<SInt32>(LineStart(te, SInt16(line + 1)) - 1, LineStart(te, line));
}

// The same offset within another line, at most that line's end.
SInt32 SameOffsetIn(TEHandle te, SInt32 position, SInt16 toLine)
{
    const SInt16 line = LineOfPosition(te, position);
    const SInt32 offset = position - LineStart(te, line);
    // Offset 4 carried to a line that starts at 10 and ends at 12 gives 14, clipped to 12.
    return std::min(LineStart(te, toLine) + offset, LineEnd(te, toLine));
}

void Select(TEHandle te, SInt32 start, SInt32 end)
{
    TESetSelect(start, end, te);
}

void LeftArrow(TEHandle te, bool command, bool shift)
{
    const SInt32 start = (*te)->selStart;
    const SInt32 end = (*te)->selEnd;
    // The line is found from the selection start. RightArrow uses the end instead, so each
    // direction reaches the edge it faces.
    const SInt32 lineStart = LineStart(te, LineOfPosition(te, start));
    if (command && shift)
        Select(te, lineStart, end);
    else if (command)
        Select(te, lineStart, lineStart);
    else if (shift && start > 0)
        Select(te, start - 1, end);
}

void RightArrow(TEHandle te, bool command, bool shift)
{
    const SInt32 start = (*te)->selStart;
    const SInt32 end = (*te)->selEnd;
    const SInt32 lineEnd = LineEnd(te, LineOfPosition(te, end));
    if (command && shift)
        Select(te, start, lineEnd);
    else if (command)
        Select(te, lineEnd, lineEnd);
    else if (shift && end < (*te)->teLength)
        Select(te, start, end + 1);
}

void UpArrow(TEHandle te, bool command, bool shift)
{
    const SInt32 start = (*te)->selStart;
    const SInt32 end = (*te)->selEnd;
    if (command && shift) {
        Select(te, 0, end);
    } else if (command) {
        Select(te, 0, 0);
    } else if (shift) {
        const SInt16 line = LineOfPosition(te, start);
        // Shift-Up moves the start to the same column one line up; on the first line it goes to 0.
        if (line > 0)
            Select(te, SameOffsetIn(te, start, SInt16(line - 1)), end);
        else
            Select(te, 0, end);
    }
}

void DownArrow(TEHandle te, bool command, bool shift)
{
    const SInt32 start = (*te)->selStart;
    const SInt32 end = (*te)->selEnd;
    const SInt32 length = (*te)->teLength;
    if (command && shift) {
        Select(te, start, length);
    } else if (command) {
        Select(te, length, length);
    } else if (shift) {
        // Shift-Down moves the end to the same column one line down; on the last line it goes to
        // the end of the text.
        const SInt16 line = LineOfPosition(te, end);
        if (line + 1 < (*te)->nLines)
            Select(te, start, SameOffsetIn(te, end, SInt16(line + 1)));
        else
            Select(te, start, length);
    }
}

} // namespace

SInt16 LineOfPosition(TEHandle te, SInt32 position)
{
    SInt16 line = 0;
    for (SInt16 i = 1; i < (*te)->nLines; ++i)
        if ((*te)->lineStarts[i] <= position)
            line = i;
    return line;
}

void TextEditKey(const EventRecord& event, UInt16 character, TEHandle te)
{
    const UInt16 keyCode = UInt16((event.message & keyCodeMask) >> 8);
    const bool command = event.modifiers & cmdKey;
    const bool shift = event.modifiers & shiftKey;
    const bool option = event.modifiers & optionKey;
    const bool hasSelection = (*te)->selStart != (*te)->selEnd;
    switch (keyCode) {
    case kLeftArrowKey:
    case kRightArrowKey:
    case kUpArrowKey:
    case kDownArrowKey:
        if (keyCode == kLeftArrowKey)
            LeftArrow(te, command, shift);
        else if (keyCode == kRightArrowKey)
            RightArrow(te, command, shift);
        else if (keyCode == kUpArrowKey)
            UpArrow(te, command, shift);
        else
            DownArrow(te, command, shift);
        // Plain arrows go to TEKey so TextEdit moves the caret. With Command or Shift the helpers
        // above have already moved the selection. An arrow with Option alone changes nothing.
        if (!command && !shift && !option)
            TEKey(CharParameter(character), te);
        return;
    case kDeleteKey:
        if (hasSelection)
            TEDelete(te);
        else
            TEKey(CharParameter(character), te);
        return;
    case kForwardDeleteKey:
        // An empty selection before the end of the text grows to take the next character; at the
        // end TEDelete gets the empty selection as it is.
        if (!hasSelection && (*te)->selEnd < (*te)->teLength)
            TESetSelect((*te)->selStart, (*te)->selEnd + 1, te);
        TEDelete(te);
        return;
    case kClearKey:
        TEDelete(te);
        return;
    case kEscapeKey:
        return;
    default:
        // Command keys are not typed into the text.
        if (command)
            return;
        // A two-byte character arrives as one 16-bit value, first byte high: TextEdit takes
        // it byte by byte and joins the UTF-8 sequence itself.
        if (character > 0xFF)
            TEKey(CharParameter(character >> 8), te);
        // The low byte is always sent, after the high byte for a two-byte value.
        TEKey(CharParameter(character & 0xFF), te);
        return;
    }
}
