// The List Manager: a grid of cells (columns and rows, each cell holding bytes, text by
// default) seen through a view rectangle of a window, with its own scroll bars, a selection,
// clicks with double clicks and a click loop, and searching. Cells are drawn with QuickDraw
// into the window's port: text 5 pixels in from the cell's left edge, selected cells in the
// desktop's highlight colour while the list is active.
#pragma once

#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/QuickDraw.h"

using Cell = Point;          // v: row, h: column
using OptionBits = UInt32;
using ListBounds = Rect;
using DataHandle = Handle;
struct ListRec;
using ListPtr = ListRec*;
using ListHandle = ListPtr*;
using ListRef = ListHandle;
using ListClickLoopProcPtr = Boolean (*)();
using ListSearchProcPtr = SInt16 (*)(Ptr aPtr, Ptr bPtr, SInt16 aLen, SInt16 bLen);
using ListSearchUPP = ListSearchProcPtr;

// Selection flags.
enum : SInt8 {
    lOnlyOne = SInt8(0x80),
    lExtendDrag = 0x40,
    lNoDisjoint = 0x20,
    lNoExtend = 0x10,
    lNoRect = 0x08,
    lUseSense = 0x04,
    lNoNilHilite = 0x02,
};

struct ListRec {
    Rect rView;              // the cells' area, scroll bars outside it
    GrafPtr port;
    Point indent;            // where a cell's text starts within the cell
    Point cellSize;          // v: height, h: width
    ListBounds visible;      // the cells at least partly in view (bottom and right exclusive)
    ControlRef vScroll;
    ControlRef hScroll;
    SInt8 selFlags;
    Boolean lActive;
    SInt8 lReserved;
    SInt8 listFlags;
    SInt32 clikTime;
    Point clikLoc;
    Point mouseLoc;
    ListClickLoopProcPtr lClickLoop;   // called while a click is followed; false stops it
    Cell lastClick;
    SInt32 refCon;
    ListBounds dataBounds;   // columns left..right, rows top..bottom (exclusive)
    SInt16 maxIndex;
};

// A list in the window with the given cells and cell size (0 in a coordinate: the view's
// width divided among the columns, or the port font's line height). Scroll bars sit outside
// the view, at its right and bottom.
ListHandle LNew(const Rect* rView, const ListBounds* dataBounds, Point cSize, SInt16 theProc,
    WindowRef theWindow, Boolean drawIt, Boolean hasGrow, Boolean scrollHoriz,
    Boolean scrollVert);
void LDispose(ListHandle lHandle);
Boolean LIsValid(ListHandle lHandle);

// Inserts `count` empty columns or rows before number `colNum`/`rowNum` (past the end: at the
// end); the number of the first one added.
SInt16 LAddColumn(SInt16 count, SInt16 colNum, ListHandle lHandle);
SInt16 LAddRow(SInt16 count, SInt16 rowNum, ListHandle lHandle);
// Deletes `count` columns or rows from number `colNum`/`rowNum`; a count of 0 deletes all.
void LDelColumn(SInt16 count, SInt16 colNum, ListHandle lHandle);
void LDelRow(SInt16 count, SInt16 rowNum, ListHandle lHandle);

void LSetCell(const void* dataPtr, SInt16 dataLen, Cell theCell, ListHandle lHandle);
void LAddToCell(const void* dataPtr, SInt16 dataLen, Cell theCell, ListHandle lHandle);
void LClrCell(Cell theCell, ListHandle lHandle);
// Copies at most *dataLen bytes and sets *dataLen to the number copied (0 outside the list).
void LGetCell(void* dataPtr, SInt16* dataLen, Cell theCell, ListHandle lHandle);

void LSetSelect(Boolean setIt, Cell theCell, ListHandle lHandle);
// With `next`, the first selected cell at or after *theCell (across, then down); otherwise
// whether *theCell is selected.
Boolean LGetSelect(Boolean next, Cell* theCell, ListHandle lHandle);
// The next cell across (hNext) or down (vNext); false past the last one.
Boolean LNextCell(Boolean hNext, Boolean vNext, Cell* theCell, ListHandle lHandle);
Cell LLastClick(ListHandle lHandle);

// A click at a local point: in a scroll bar it scrolls; on a cell it selects (one cell with
// lOnlyOne; Shift extends, the command key toggles) and follows the mouse while the button is
// down. True for a double click on the same cell.
Boolean LClick(Point pt, EventModifiers modifiers, ListHandle lHandle);
// Draws the cells (and the scroll bars) that meet the region; one cell.
void LUpdate(RgnHandle theRgn, ListHandle lHandle);
void LDraw(Cell theCell, ListHandle lHandle);
void LScroll(SInt16 dCols, SInt16 dRows, ListHandle lHandle);
// Scrolls the first selected cell into view.
void LAutoScroll(ListHandle lHandle);
// Searches from *theCell for a cell whose data matches (the default: the same text without
// regard to case; a search routine answers 0 for a match); the cell found goes in *theCell.
Boolean LSearch(const void* dataPtr, SInt16 dataLen, ListSearchUPP searchProc, Cell* theCell,
    ListHandle lHandle);
void LActivate(Boolean act, ListHandle lHandle);
void LSetDrawingMode(Boolean drawIt, ListHandle lHandle);
void LCellSize(Point cSize, ListHandle lHandle);
void LSize(SInt16 listWidth, SInt16 listHeight, ListHandle lHandle);
// The local rectangle of a cell (empty outside the data bounds).
void LRect(Rect* cellRect, Cell theCell, ListHandle lHandle);

// Accessors.
Rect* GetListViewBounds(ListHandle list, Rect* view);
ListBounds* GetListDataBounds(ListHandle list, ListBounds* bounds);
ListBounds* GetListVisibleCells(ListHandle list, ListBounds* visible);
Point* GetListCellSize(ListHandle list, Point* size);
ControlRef GetListVerticalScrollBar(ListHandle list);
ControlRef GetListHorizontalScrollBar(ListHandle list);
OptionBits GetListSelectionFlags(ListHandle list);
void SetListSelectionFlags(ListHandle list, OptionBits selectionFlags);
void SetListClickLoop(ListHandle list, ListClickLoopProcPtr clickLoop);
SInt32 GetListRefCon(ListHandle list);
void SetListRefCon(ListHandle list, SInt32 refCon);
Boolean GetListActive(ListHandle list);
