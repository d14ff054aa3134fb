// String lists on a real window: rows, moving rows, the keyboard moves of the selection,
// deleting, searching, and the notifications of selection changes.
#include "../support/WindowFixtures.h"

#include "lists/TStringList.h"

#include <string>
#include <vector>

using namespace classlibtest;

namespace {

// Counts each SelectionChanged call, so tests can check how many notifications one change
// produced.
class TRecordingStringList : public TStringList {
public:
    void SelectionChanged() override { ++fChanges; }
    int fChanges = 0;
};

class StringListTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        fWindow = Track(new TWindow);
        fWindow->Init(kDocumentWindowId);
        fWindow->Show();
        Pump();
        fList = new TRecordingStringList;
        // The list fills the rectangle {10, 10, 150, 200} of the shown window and gets five rows,
        // "a" to "e".
        fList->Init(Rect{10, 10, 150, 200}, fWindow, false, true);
        ASSERT_TRUE(fList->IsValid());
        for (const char* row : {"a", "b", "c", "d", "e"}) {
            Str255 text;
            SetText(text, row);
            fList->AppendString(text);
        }
    }
    void TearDown() override
    {
        fList->Free();
        LibraryTest::TearDown();
    }
    // Reads the text in column 0 of each row, top to bottom.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (SInt16 row = 0; row < fList->RowCount(); ++row) {
            Str255 text;
            fList->GetCellText(text, 0, row);
            rows.push_back(Text(text));
        }
        return rows;
    }
    // Gives the row of the selected cell, or -1 when nothing is selected.
    SInt16 SelectedRow()
    {
        Cell cell{};
        return fList->GetSelectedCell(&cell) ? cell.v : SInt16(-1);
    }
    // Puts the virtual key code in bits 8–15 of message, where the event record keeps it. The
    // event goes straight to the list's KeyDown, not through the event loop.
    void Key(UInt16 keyCode, EventModifiers modifiers = 0)
    {
        EventRecord event{};
        event.what = keyDown;
        event.message = UInt32(keyCode) << 8;
        event.modifiers = modifiers;
        fList->KeyDown(event);
    }

    TWindow* fWindow = nullptr;
    TRecordingStringList* fList = nullptr;
};

TEST_F(StringListTest, MoveRowPutsTheRowWhereAsked)
{
    // MoveRow(from, to) takes the row out and inserts it at to, so moving row 0 to 3 shifts b, c
    // and d up by one.
    fList->MoveRow(0, 3);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"b", "c", "d", "a", "e"}));
    fList->MoveRow(3, 0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // The same call on the restored order now takes d to the top.
    fList->MoveRow(3, 0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"d", "a", "b", "c", "e"}));
}

TEST_F(StringListTest, AMovedSelectedRowStaysSelected)
{
    fList->SelectCell(0, 1);
    fList->MoveRow(1, 4);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "c", "d", "e", "b"}));
    EXPECT_EQ(SelectedRow(), 4);
    fList->MoveRow(4, 0);
    EXPECT_EQ(SelectedRow(), 0);
}

// Key codes 125 and 126 are down and up arrow. Option jumps to the last or first row, and a plain
// arrow stops at either end instead of wrapping.
TEST_F(StringListTest, ArrowKeysMoveTheSelectionWithinTheRows)
{
    struct Step {
        UInt16 keyCode;
        EventModifiers modifiers;
        SInt16 expectedRow;
    };
    // Nothing selected: down selects the first row, up the last.
    for (const Step& s : {Step{125, 0, 0}, Step{125, 0, 1}, Step{126, 0, 0}, Step{126, 0, 0},
             Step{125, optionKey, 4}, Step{125, 0, 4}, Step{126, optionKey, 0}}) {
        Key(s.keyCode, s.modifiers);
        EXPECT_EQ(SelectedRow(), s.expectedRow) << s.keyCode << " " << s.modifiers;
    }
    // With nothing selected, up arrow selects the last row, 4.
    fList->DeselectAll();
    Key(126);
    EXPECT_EQ(SelectedRow(), 4);
}

TEST_F(StringListTest, DeleteRemovesTheSelectedRowAndReportsIt)
{
    // Key code 51 is the Delete key.
    Key(51);   // nothing selected: nothing happens
    EXPECT_EQ(fList->RowCount(), 5);
    fList->SelectCell(0, 2);
    fList->fChanges = 0;
    Key(51);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b", "d", "e"}));
    // Deleting the selected row counts as exactly one selection change.
    EXPECT_EQ(fList->fChanges, 1);
    fList->DeleteRows(0, 0);   // a count of 0 deletes nothing
    EXPECT_EQ(fList->RowCount(), 4);
}

// The uppercase "C" finds the row "c" at index 2, and SelectText selects that same row.
TEST_F(StringListTest, SearchingIgnoresCase)
{
    Str255 text;
    SetText(text, "C");
    Cell cell{};
    EXPECT_TRUE(fList->FindText(text, &cell));
    EXPECT_EQ(cell.v, 2);
    fList->SelectText(text);
    EXPECT_EQ(SelectedRow(), 2);
    SetText(text, "zz");
    EXPECT_FALSE(fList->ContainsText(text));
    // Replacing the selected row's text makes the new text searchable and readable back through
    // the selection.
    fList->SetSelectedCellText(text);
    EXPECT_TRUE(fList->ContainsText(text));
    Str255 selected;
    fList->GetSelectedCellText(selected);
    EXPECT_EQ(Text(selected), "zz");
}

TEST_F(StringListTest, DeselectingReportsOnlyARealChange)
{
    fList->fChanges = 0;
    fList->DeselectAll();
    // Deselecting when nothing is selected sends no notification; deselecting row 3 sends one.
    EXPECT_EQ(fList->fChanges, 0);
    fList->SelectCell(0, 3);
    fList->DeselectAll();
    EXPECT_EQ(fList->fChanges, 1);
    EXPECT_EQ(SelectedRow(), -1);
}

} // namespace
