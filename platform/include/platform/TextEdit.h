// TextEdit: editable text in a rectangle of a window's port. A record holds the text (UTF-8
// bytes in a handle), the selection, the destination rectangle the lines wrap in and the view
// rectangle they are seen through, the line starts and the line height; a styled record also
// holds runs of font, face, size and colour. Drawing goes through QuickDraw into the port the
// record was made in. Offsets are byte offsets; the caret, the selection made by keys and
// clicks, and inserted text always stay on character boundaries.
#pragma once

#include "platform/Fonts.h"
#include "platform/QuickDraw.h"
#include "platform/Types.h"

struct TERec;
using TEPtr = TERec*;
using TEHandle = TEPtr*;
using CharsHandle = Handle;
using CharParameter = SInt16;
using TEClickLoopProcPtr = Boolean (*)(TEPtr pTE);

// Justification.
enum : SInt16 { teFlushDefault = 0, teCenter = 1, teFlushRight = -1, teFlushLeft = -2 };
enum : SInt16 { teJustLeft = 0, teJustCenter = 1, teJustRight = -1, teForceLeft = -2 };

// TESetStyle's modes.
enum : SInt16 {
    doFont = 1,
    doFace = 2,
    doSize = 4,
    doColor = 8,
    doAll = 15,
    addSize = 16,
    doToggle = 32,
};

// The longest text a record holds.
constexpr SInt32 kTEMaxLength = 32767;
constexpr int kTEMaxLines = 16000;

struct TERec {
    Rect destRect;
    Rect viewRect;
    Rect selRect;
    SInt16 lineHeight;    // -1 in a styled record: each line is as high as its tallest run
    SInt16 fontAscent;    // -1 in a styled record
    Point selPoint;
    SInt16 selStart;
    SInt16 selEnd;
    SInt16 active;
    TEClickLoopProcPtr clikLoop;   // called while a click is followed; false stops it
    SInt32 clickTime;
    SInt16 clickLoc;
    SInt32 caretTime;
    SInt16 caretState;
    SInt16 just;
    SInt16 teLength;
    Handle hText;
    SInt16 crOnly;        // negative: lines end only at returns; otherwise words wrap
    SInt16 txFont;
    Style txFace;
    SInt16 txMode;
    SInt16 txSize;        // -1 in a styled record
    GrafPtr inPort;
    SInt16 nLines;
    SInt16 lineStarts[kTEMaxLines + 1];   // lineStarts[nLines] is teLength
};

struct TextStyle {
    SInt16 tsFont;
    Style tsFace;
    UInt8 filler;
    SInt16 tsSize;
    RGBColor tsColor;
};

// One style run of a style scrap: where it starts, its line height and ascent, and its style.
struct ScrpSTElement {
    SInt32 scrpStartChar;
    SInt16 scrpHeight;
    SInt16 scrpAscent;
    SInt16 scrpFont;
    Style scrpFace;
    UInt8 filler;
    SInt16 scrpSize;
    RGBColor scrpColor;
};

struct StScrpRec {
    SInt16 scrpNStyles;
    ScrpSTElement scrpStyleTab[1];   // scrpNStyles elements
};
using StScrpPtr = StScrpRec*;
using StScrpHandle = StScrpPtr*;

// A record for the current port with its text settings; destination and view as given. The
// text is empty, the record inactive, words wrap and automatic scrolling is off.
TEHandle TENew(const Rect* destRect, const Rect* viewRect);
// The same with style runs (one run of the port's text settings and black).
TEHandle TEStyleNew(const Rect* destRect, const Rect* viewRect);
void TEDispose(TEHandle hTE);
Boolean TEIsValid(TEHandle hTE);

// Replaces the text (cut to kTEMaxLength on a character boundary) and puts the caret at its
// end; the lines are recalculated but nothing is drawn.
void TESetText(const void* text, SInt32 length, TEHandle hTE);
// The record's own text handle (teLength bytes).
CharsHandle TEGetText(TEHandle hTE);

// Typing: characters are inserted (bytes of a character beyond ASCII are kept until it is
// complete), backspace (8) deletes, the arrows (28-31) move the caret, return (13) inserts a
// return. The change is drawn and, with automatic scrolling, shown.
void TEKey(CharParameter key, TEHandle hTE);
// A click at a local point: places the caret, or extends the selection with fExtend; a second
// click within the double-click time selects a word; while the button stays down the selection
// follows the mouse (the point of a queued mouse-up ends it).
void TEClick(Point pt, Boolean fExtend, TEHandle hTE);
// Draws the lines that meet the rectangle (local), within the view.
void TEUpdate(const Rect* rUpdate, TEHandle hTE);
void TEActivate(TEHandle hTE);
void TEDeactivate(TEHandle hTE);
// Blinks the caret of an active record with no selection.
void TEIdle(TEHandle hTE);

// Offsets are kept to the text and to character boundaries.
void TESetSelect(SInt32 selStart, SInt32 selEnd, TEHandle hTE);
void TEDelete(TEHandle hTE);
// Inserts before the selection (the selection moves with the text after it).
void TEInsert(const void* text, SInt32 length, TEHandle hTE);
// Cut and copy put the selection on TextEdit's private scrap; paste replaces the selection
// with it.
void TECut(TEHandle hTE);
void TECopy(TEHandle hTE);
void TEPaste(TEHandle hTE);
// Between the private scrap and the desktop's clipboard ('TEXT').
OSErr TEToScrap();
OSErr TEFromScrap();
Handle TEScrapHandle();
SInt32 TEGetScrapLength();
void TESetScrapLength(SInt32 length);

// Moves the text by (dh, dv) pixels within the view (the destination rectangle moves).
void TEScroll(SInt16 dh, SInt16 dv, TEHandle hTE);
// With automatic scrolling on, scrolls so that the selection's start is in view.
void TESelView(TEHandle hTE);
void TEAutoView(Boolean fAuto, TEHandle hTE);
// Recalculates the line starts after the text or the rectangles changed.
void TECalText(TEHandle hTE);
void TESetAlignment(SInt16 just, TEHandle hTE);
inline void TESetJust(SInt16 just, TEHandle hTE) { TESetAlignment(just, hTE); }

// The offset nearest a local point, and the point (bottom-left of the character's line) of an
// offset.
SInt16 TEGetOffset(Point pt, TEHandle hTE);
Point TEGetPoint(SInt16 offset, TEHandle hTE);
// The height of lines startLine to endLine (numbered from 1, as the classic call counts).
SInt32 TEGetHeight(SInt32 endLine, SInt32 startLine, TEHandle hTE);

// Styled records only. Applies the parts of the style that `mode` names to the selection (an
// empty selection keeps the style for the next typing).
void TESetStyle(SInt16 mode, const TextStyle* newStyle, Boolean fRedraw, TEHandle hTE);
// Inserts text with the styles of a style scrap (the record's style at the selection without
// one).
void TEStyleInsert(const void* text, SInt32 length, StScrpHandle hST, TEHandle hTE);
// The style at an offset, with the line height and ascent of its font.
void TEGetStyle(SInt16 offset, TextStyle* theStyle, SInt16* lineHeight, SInt16* fontAscent,
    TEHandle hTE);
// A new style scrap of the selection's runs (null for a plain record); the caller disposes of it.
StScrpHandle TEGetStyleScrapHandle(TEHandle hTE);
// Applies the runs of a style scrap to the range.
void TEUseStyleScrap(SInt32 rangeStart, SInt32 rangeEnd, StScrpHandle newStyles,
    Boolean fRedraw, TEHandle hTE);

// Draws text wrapped in a box of the current port, erasing the box first.
void TETextBox(const void* text, SInt32 length, const Rect* box, SInt16 just);
