// Lists in a real window: rows and columns, cells, the selection, clicks and double clicks
// posted as real events, scrolling with the list's own scroll bars, searching and drawing.
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Lists.h"
#include "platform/QuickDrawText.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

class ListTest : public ::testing::Test {
protected:
    // ResetInput clears the simulated button and queued input; TearDown does it again, so a test
    // that leaves the button down does not affect the next one.
    void SetUp() override
    {
        toolbox::testing::ResetInput();
        Rect bounds{100, 100, 400, 500};
        // The title is a Pascal string whose first byte is its length, 4.
        fWindow = NewCWindow(nullptr, &bounds, reinterpret_cast<const unsigned char*>("\x04List"),
            true, documentProc, kFirstWindowOfClass, true, nullptr);
        SetPortWindowPort(fWindow);
    }
    void TearDown() override
    {
        // fList stays null when a test never makes a list, so it is disposed only when set.
        if (fList)
            LDispose(fList);
        DisposeWindow(fWindow);
        toolbox::testing::ResetInput();
    }

    // A one-column list of `rows` rows, 20 pixels each, with a view of 5 rows.
    ListHandle Make(int rows, bool vScroll = true)
    {
        // The view is 100 pixels tall and 200 wide; with a cell size of v 20 and h 200 that is 5
        // rows of one full-width column. ListBounds is top, left, bottom, right, so the data is
        // rows × 1 cells.
        Rect view{20, 20, 120, 220};
        ListBounds data{0, 0, SInt16(rows), 1};
        // After the window come drawIt true, hasGrow false, no horizontal scroll bar and a
        // vertical one as asked; the definition procedure 0 selects the default one.
        fList = LNew(&view, &data, Point{20, 200}, 0, fWindow, true, false, false, vScroll);
        SetListSelectionFlags(fList, UInt8(lOnlyOne));
        for (int i = 0; i < rows; ++i)
            Set(0, i, "row " + std::to_string(i));
        return fList;
    }
    void Set(int col, int row, const std::string& text)
    {
        // Cell takes the row first, then the column.
        LSetCell(text.data(), SInt16(text.size()), Cell{SInt16(row), SInt16(col)}, fList);
    }
    std::string Get(int col, int row)
    {
        char buffer[256];
        // length goes in as the buffer's capacity and comes back as the number of bytes copied,
        // which the string is built from.
        SInt16 length = sizeof buffer;
        LGetCell(buffer, &length, Cell{SInt16(row), SInt16(col)}, fList);
        return std::string(buffer, size_t(length));
    }
    // The selected cell's row, -1 with none.
    int SelectedRow()
    {
        Cell c{0, 0};
        // With its first argument true, LGetSelect searches forward from c for a selected cell and
        // moves c onto it; starting at (0, 0), it finds the first selection.
        return LGetSelect(true, &c, fList) ? c.v : -1;
    }
    Point Global(Point local)
    {
        Rect content;
        GetWindowBounds(fWindow, kWindowContentRgn, &content);
        // Local to global by adding the content rectangle's top-left; for example, local (50, 30)
        // with content at top 120, left 100 becomes (170, 130).
        return Point{SInt16(local.v + content.top), SInt16(local.h + content.left)};
    }
    // A click posted as real input would post it, then handed to LClick as the caller would.
    Boolean Click(Point local, EventModifiers modifiers = 0)
    {
        // The button is reported held and the mouseUp queued before LClick, so LClick's tracking
        // finds the release at the same spot. Afterwards GetNextEvent drains that mouseUp if
        // LClick left it, and the button is released, so the next click starts clean.
        toolbox::testing::SetButton(true);
        EventRecord up{mouseUp, 0, TickCount(), Global(local), modifiers};
        PostEventRecord(up);
        const Boolean twice = LClick(local, modifiers, fList);
        EventRecord e;
        GetNextEvent(mUpMask, &e);
        toolbox::testing::SetButton(false);
        return twice;
    }
    Point RowCentre(int row)
    {
        Rect r;
        LRect(&r, Cell{SInt16(row), 0}, fList);
        // The row's vertical centre, 10 pixels in from the cell's left edge.
        return Point{SInt16((r.top + r.bottom) / 2), SInt16(r.left + 10)};
    }

    WindowRef fWindow = nullptr;
    ListHandle fList = nullptr;
};

TEST_F(ListTest, RowsAndColumnsAreAddedAndDeletedWithTheirCells)
{
    Make(3);
    // LAddRow returns the number of the first inserted row. Two rows before row 1 take rows 1 and
    // 2, so "row 1" moves to 3 and the bottom grows from 3 to 5.
    EXPECT_EQ(LAddRow(2, 1, fList), 1);
    EXPECT_EQ((**fList).dataBounds.bottom, 5);
    EXPECT_EQ(Get(0, 0), "row 0");
    EXPECT_EQ(Get(0, 1), "");
    EXPECT_EQ(Get(0, 3), "row 1");
    EXPECT_EQ(LAddRow(1, 99, fList), 5);  // past the end: appended
    // A new column 0 pushes the old cells to column 1. Deleting column 0 below drops the cell that
    // was set to "new", and the old text returns to column 0.
    EXPECT_EQ(LAddColumn(1, 0, fList), 0);
    EXPECT_EQ(Get(1, 0), "row 0");        // the old column moved right
    Set(0, 0, "new");
    LDelColumn(1, 0, fList);
    EXPECT_EQ(Get(0, 0), "row 0");
    // After the append the bottom is 6; deleting the two empty rows at 1 brings "row 1" back and
    // leaves 4.
    LDelRow(2, 1, fList);
    EXPECT_EQ(Get(0, 1), "row 1");
    EXPECT_EQ((**fList).dataBounds.bottom, 4);
    LDelRow(0, 0, fList);                 // 0: every row
    EXPECT_EQ((**fList).dataBounds.bottom, 0);
    EXPECT_EQ(Get(0, 0), "");             // outside the list: nothing
}

TEST_F(ListTest, CellsCopyNoMoreThanAsked)
{
    Make(1);
    char buffer[3];
    SInt16 length = sizeof buffer;
    // The cell holds "row 0"; a three-byte buffer gets only its first three bytes, and length
    // reports 3.
    LGetCell(buffer, &length, Cell{0, 0}, fList);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(std::string(buffer, 3), "row");
    // LAddToCell appends to the existing text rather than replacing it.
    LAddToCell("!", 1, Cell{0, 0}, fList);
    EXPECT_EQ(Get(0, 0), "row 0!");
    LClrCell(Cell{0, 0}, fList);
    EXPECT_EQ(Get(0, 0), "");
}

TEST_F(ListTest, OnlyOneCellStaysSelected)
{
    Make(4);
    LSetSelect(true, Cell{1, 0}, fList);
    LSetSelect(true, Cell{3, 0}, fList);
    EXPECT_EQ(SelectedRow(), 3);
    Cell c{2, 0};
    // With its first argument false, LGetSelect tests only the given cell, row 2, which is not
    // selected.
    EXPECT_FALSE(LGetSelect(false, &c, fList));
    Cell first{0, 0};
    ASSERT_TRUE(LGetSelect(true, &first, fList));
    EXPECT_EQ(first.v, 3);
    Cell after{0, 0};
    LNextCell(true, true, &after, fList);  // (1, 0): a one-column list goes down
    EXPECT_EQ(after.v, 1);
    LSetSelect(false, Cell{3, 0}, fList);
    EXPECT_EQ(SelectedRow(), -1);

    // Flag 0 drops lOnlyOne, so selecting a second cell keeps the first. A search from row 1 finds
    // row 2, and one from row 0 still finds row 0.
    SetListSelectionFlags(fList, 0);      // without the flag cells add up
    LSetSelect(true, Cell{0, 0}, fList);
    LSetSelect(true, Cell{2, 0}, fList);
    Cell second{1, 0};
    ASSERT_TRUE(LGetSelect(true, &second, fList));
    EXPECT_EQ(second.v, 2);
    EXPECT_EQ(SelectedRow(), 0);
}

TEST_F(ListTest, ClicksSelectAndASecondClickOnTheSameCellIsADoubleClick)
{
    Make(4);
    // LClick returns true for a double click, which needs a second click on the same cell as the
    // last click that LLastClick reports.
    EXPECT_FALSE(Click(RowCentre(1)));
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_EQ(LLastClick(fList).v, 1);
    EXPECT_FALSE(Click(RowCentre(2)));    // another cell: not a double click
    EXPECT_EQ(SelectedRow(), 2);
    EXPECT_TRUE(Click(RowCentre(2)));
    // Rows 0 to 3 occupy v 20 to 100, so v 115 lies inside the view but below the data.
    EXPECT_FALSE(Click(Point{115, 30}));  // below the last row: nothing selected
    EXPECT_EQ(SelectedRow(), -1);
}

TEST_F(ListTest, ADragEndsOnTheCellOfTheRelease)
{
    Make(5);
    toolbox::testing::SetButton(true);
    // The release is queued over row 4 while the press is at row 1, and the selection goes to the
    // cell under the release. The button stays down here; TearDown's reset clears it.
    EventRecord up{mouseUp, 0, TickCount(), Global(RowCentre(4)), 0};
    PostEventRecord(up);
    LClick(RowCentre(1), 0, fList);
    EXPECT_EQ(SelectedRow(), 4);
}

// The click loop of the list being clicked: it moves the mouse down a row at each call and lets
// the button go at the third.
int gLoopCalls = 0;
// State of MovingClickLoop, reset by the test that installs it.
Point gLoopMouse{0, 0};
// Each call moves the simulated mouse 20 pixels down, one row, and the third call releases the
// button, so tracking ends after three calls; returning true lets it go on until then.
Boolean MovingClickLoop()
{
    ++gLoopCalls;
    gLoopMouse.v = SInt16(gLoopMouse.v + 20);
    toolbox::testing::SetMouse(gLoopMouse);
    if (gLoopCalls == 3)
        toolbox::testing::SetButton(false);
    return true;
}

TEST_F(ListTest, WhileTheButtonIsHeldTheClickLoopRunsAndTheSelectionFollows)
{
    Make(5);
    SetListClickLoop(fList, MovingClickLoop);
    gLoopCalls = 0;
    // The mouse starts on row 0 in global coordinates, the same terms the click loop moves it in.
    gLoopMouse = Global(RowCentre(0));
    toolbox::testing::SetMouse(gLoopMouse);
    toolbox::testing::SetButton(true);
    LClick(RowCentre(0), 0, fList);
    EXPECT_EQ(gLoopCalls, 3);
    EXPECT_EQ(SelectedRow(), 3);   // three rows further down
    EXPECT_EQ(LLastClick(fList).v, 3);
}

TEST_F(ListTest, ScrollingMovesTheVisibleCellsAndTheScrollBar)
{
    Make(12);
    ControlRef bar = GetListVerticalScrollBar(fList);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetControlMaximum(bar), 7);  // 12 rows, 5 in view
    ListBounds visible;
    GetListVisibleCells(fList, &visible);
    EXPECT_EQ(visible.top, 0);
    EXPECT_EQ(visible.bottom, 5);

    // LScroll takes columns, then rows. Scrolling 3 rows moves the first visible row and the
    // scroll bar's value to 3, and larger amounts stop at 0 and at the maximum of 7.
    LScroll(0, 3, fList);
    EXPECT_EQ((**fList).visible.top, 3);
    EXPECT_EQ(GetControlValue(bar), 3);
    LScroll(0, 50, fList);                 // no further than the last page
    EXPECT_EQ((**fList).visible.top, 7);
    LScroll(0, -50, fList);
    EXPECT_EQ((**fList).visible.top, 0);

    LSetSelect(true, Cell{10, 0}, fList);
    // LAutoScroll brings the selected cell, row 10, into view; its rectangle then lies within the
    // view's v 20 to 120.
    LAutoScroll(fList);
    EXPECT_GE(10, (**fList).visible.top);
    EXPECT_LT(10, (**fList).visible.top + 5);
    Rect cell;
    LRect(&cell, Cell{10, 0}, fList);
    EXPECT_GE(cell.top, 20);
    EXPECT_LE(cell.bottom, 120);
}

TEST_F(ListTest, ClicksInTheScrollBarScrollTheList)
{
    Make(12);
    ControlRef bar = GetListVerticalScrollBar(fList);
    Rect r;
    GetControlBounds(bar, &r);
    // The lower arrow is at the bar's bottom end.
    Click(Point{SInt16(r.bottom - 5), SInt16((r.left + r.right) / 2)});
    // One click on the lower arrow scrolls a single row.
    EXPECT_EQ((**fList).visible.top, 1);
    EXPECT_EQ(SelectedRow(), -1);  // a scroll bar click selects nothing
}

// One LSearch case: the text sought, the row to start from, whether it should be found, and the
// row it should be found in.
struct SearchCase {
    const char* wanted;
    SInt16 from;
    bool found;
    SInt16 row;
};

TEST_F(ListTest, SearchFindsTextWithoutRegardToCase)
{
    Make(0);
    LAddRow(4, 0, fList);
    Set(0, 0, "APPL");
    Set(0, 1, "MrLf");
    Set(0, 2, "TEXT");
    Set(0, 3, "mrlf");
    const SearchCase cases[] = {
        {"mrlf", 0, true, 1},
        {"MRLF", 2, true, 3},     // from row 2 on
        {"text", 0, true, 2},
        {"TEX", 0, false, 0},     // the whole text must match
        {"zzz", 0, false, 0},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.wanted);
        Cell cell{c.from, 0};
        // With no match routine, LSearch compares whole texts without regard to case, starting at
        // the given cell and moving it onto the match.
        EXPECT_EQ(bool(LSearch(c.wanted, SInt16(strlen(c.wanted)), nullptr, &cell, fList)), c.found);
        if (c.found) {
            EXPECT_EQ(cell.v, c.row);
        }
    }
    // A routine of the caller's: prefix match.
    Cell cell{0, 0};
    // The match routine returns 0 for a match. Here a is the text sought, and it matches when it
    // is a byte-exact prefix of the cell, so "TE" passes "APPL" and "MrLf" and stops at "TEXT" in
    // row 2.
    auto prefix = [](Ptr a, Ptr b, SInt16 aLen, SInt16 bLen) -> SInt16 {
        return aLen <= bLen && std::equal(a, a + aLen, b) ? 0 : 1;
    };
    EXPECT_TRUE(LSearch("TE", 2, prefix, &cell, fList));
    EXPECT_EQ(cell.v, 2);
}

TEST_F(ListTest, SelectedCellsAreHighlightedOnlyWhileActive)
{
    Make(3);
    LSetSelect(true, Cell{1, 0}, fList);
    // Row 1's cell lies at v 40 to 60 and h 20 to 220, so the loop looks at its 4000 pixels; more
    // than 1000 in the active highlight colour means the row is drawn selected.
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    auto count = [&]() {
        const QImage image = toolbox::testing::WindowImage(fWindow);
        int n = 0;
        for (int y = 40; y < 60; ++y)
            for (int x = 20; x < 220; ++x)
                n += image.pixelColor(x, y) == highlight;
        return n;
    };
    EXPECT_GT(count(), 1000);
    // Deactivating removes the highlight from the screen.
    LActivate(false, fList);
    EXPECT_EQ(count(), 0);
    LActivate(true, fList);
    // While drawing is off, deselecting changes the selection but not the pixels; turning drawing
    // back on and calling LUpdate with no region redraws the list without the highlight.
    LSetDrawingMode(false, fList);
    LSetSelect(false, Cell{1, 0}, fList);
    EXPECT_GT(count(), 1000);        // not drawn while drawing is off
    LSetDrawingMode(true, fList);
    LUpdate(nullptr, fList);
    EXPECT_EQ(count(), 0);
}

TEST_F(ListTest, DefaultCellSizeSharesTheViewAmongColumns)
{
    Rect view{20, 20, 120, 220};
    ListBounds data{0, 0, 2, 4};
    // A cell size of (0, 0) asks for the default: the 200-pixel view width split over 4 columns
    // gives 50 each, and the height comes from the text, checked only to exceed 8. No vertical bar
    // was asked for, so none exists.
    fList = LNew(&view, &data, Point{0, 0}, 0, fWindow, true, false, false, false);
    Point size;
    GetListCellSize(fList, &size);
    EXPECT_EQ(size.h, 50);
    EXPECT_GT(size.v, 8);
    EXPECT_EQ(GetListVerticalScrollBar(fList), nullptr);
    // A width of 100 leaves room for 200 / 100 = 2 columns, so visible.right becomes 2.
    LCellSize(Point{25, 100}, fList);
    EXPECT_EQ((**fList).cellSize.h, 100);
    EXPECT_EQ((**fList).visible.right, 2);
}

} // namespace
