// Editing cells in place on a real window, through clicks and keys posted to the event queue:
// the editor that opens over a selected cell, the keys and clicks that store its text, a text
// the list refuses, UTF-8 text, and the editor while the rows scroll, grow and shrink.
#include "ListWindowFixture.h"

#include "lists/TEditableListTextEdit.h"
#include "lists/TEditableMultipleColumnStringList.h"

#include <QColor>
#include <QImage>

using namespace classlibtest;

namespace {

// Refuses any text that begins with "bad".
class TCheckedEditableList : public TEditableMultipleColumnStringList {
public:
    Boolean ValidateEdit() override
    {
        fValidated.push_back(Text(fEditText));
        return Text(fEditText).rfind("bad", 0) != 0;
    }
    std::vector<std::string> fValidated;
};

enum : UInt16 {
    kReturnKey = 36,
    kTabKey = 48,
    kEnterKey = 76,
    kDeleteKey = 51,
    kLeftArrowKey = 123,
    kDownArrowKey = 125,
};

class EditableListTest : public ListWindowTest<TCheckedEditableList> {
protected:
    // `rows` rows of three columns: "a0", "b0", "c0" ...
    void Fill(int rows)
    {
        fList->SetColumnCount(3);
        for (int row = 0; row < rows; ++row) {
            Str255 text;
            SetText(text, "a" + std::to_string(row));
            fList->AppendString(text);
            for (SInt16 column = 1; column < 3; ++column) {
                SetText(text, std::string(1, char('a' + column)) + std::to_string(row));
                fList->SetCellText(text, column, SInt16(row));
            }
        }
    }
    Point CellCentre(SInt16 column, SInt16 visibleRow)
    {
        return Point{RowCentre(visibleRow).v,
            SInt16(fList->fViewRect.left + column * fList->fCellSize.h + fList->fCellSize.h / 2)};
    }
    void ClickCell(SInt16 column, SInt16 visibleRow) { ClickAt(CellCentre(column, visibleRow)); }
    void Key(UInt8 character, UInt16 keyCode)
    {
        PostKeyDown(character, keyCode);
        Pump();
    }
    std::string EditorText()
    {
        Str255 text;
        fList->fEditor->GetString(text);
        return Text(text);
    }
    Rect EditorView()
    {
        Rect view{};
        fList->fEditor->GetViewRect(&view);
        return view;
    }
    Cell Selected()
    {
        Cell cell{};
        return fList->GetSelectedCell(&cell) ? cell : Cell{-1, -1};
    }
    QColor Pixel(int h, int v) { return toolbox::testing::WindowImage(fWindow->fWindowRef).pixelColor(h, v); }
};

TEST_F(EditableListTest, SelectingACellOpensAFramedEditorOverIt)
{
    Fill(4);
    ClickCell(1, 2);
    ASSERT_NE(fList->fEditor, nullptr);
    const SInt16 w = fList->fCellSize.h;
    const SInt16 h = fRowHeight;
    const Rect& view = fList->fViewRect;
    const Rect expected{SInt16(view.top + 2 * h), SInt16(view.left + w + 3), SInt16(view.top + 3 * h + 1),
        SInt16(view.left + 2 * w - 3)};
    const Rect editor = EditorView();
    EXPECT_TRUE(EqualRect(&expected, &editor));
    EXPECT_EQ(EditorText(), "b2");
    EXPECT_EQ(fList->fEditor->GetSelStart(), 0);
    EXPECT_EQ(fList->fEditor->GetSelEnd(), 2);
    // The frame lies on the cell's left edge; once the edit is stored and the window redrawn,
    // the cell looks like its neighbours again.
    const int frameH = view.left + w;
    const int middle = view.top + 2 * h + h / 2;
    EXPECT_EQ(Pixel(frameH, middle), QColor(Qt::black));
    Key('\r', kReturnKey);
    EXPECT_EQ(fList->fEditor, nullptr);
    Pump();
    EXPECT_NE(Pixel(frameH, middle), QColor(Qt::black));
}

TEST_F(EditableListTest, KeysAndClicksElsewhereStoreTheEditBeforeTheyAct)
{
    Fill(4);
    struct Case {
        const char* name;
        UInt8 character;
        UInt16 keyCode;   // 0: a click on cell (2, 3) instead of a key
        SInt16 row;       // the row edited, in column 1
        Cell selectedAfter;   // v: row, h: column
        bool editorAfter;
    } cases[] = {
        {"return", '\r', kReturnKey, 0, {0, 1}, false},
        {"enter", 3, kEnterKey, 2, {2, 1}, false},
        {"down arrow", 0x1F, kDownArrowKey, 1, {2, 1}, true},
        {"left arrow", 0x1C, kLeftArrowKey, 0, {0, 0}, true},
        {"click", 0, 0, 2, {3, 2}, true},
    };
    for (const Case& c : cases) {
        fList->DeselectAll();
        ClickCell(1, c.row);
        ASSERT_NE(fList->fEditor, nullptr) << c.name;
        Type("xyz");
        EXPECT_EQ(EditorText(), "xyz") << c.name;
        if (c.keyCode)
            Key(c.character, c.keyCode);
        else
            ClickCell(2, 3);
        EXPECT_EQ(CellText(1, c.row), "xyz") << c.name;
        EXPECT_EQ(Selected().v, c.selectedAfter.v) << c.name;
        EXPECT_EQ(Selected().h, c.selectedAfter.h) << c.name;
        EXPECT_EQ(fList->fEditor != nullptr, c.editorAfter) << c.name;
        if (c.editorAfter) {
            Str255 text;
            fList->GetSelectedCellText(text);
            EXPECT_EQ(EditorText(), Text(text)) << c.name;
        }
        Str255 original;
        SetText(original, "b" + std::to_string(c.row));
        fList->DeselectAll();
        fList->SetCellText(original, 1, c.row);
    }
}

TEST_F(EditableListTest, TabIsTypedIntoTheCellAndEndsNothing)
{
    Fill(4);
    ClickCell(1, 1);
    Type("x");
    Key('\t', kTabKey);
    ASSERT_NE(fList->fEditor, nullptr);
    EXPECT_EQ(EditorText(), "x\t");
    EXPECT_EQ(CellText(1, 1), "b1");
    Key('\r', kReturnKey);
    EXPECT_EQ(CellText(1, 1), "x\t");
}

TEST_F(EditableListTest, ARefusedTextKeepsTheCellAndTheEditorOpen)
{
    Fill(4);
    ClickCell(1, 1);
    Type("bad");
    Key('\r', kReturnKey);
    EXPECT_EQ(fList->fValidated, std::vector<std::string>{"bad"});
    EXPECT_EQ(CellText(1, 1), "b1");
    ASSERT_NE(fList->fEditor, nullptr);
    EXPECT_EQ(EditorText(), "bad");
    EXPECT_EQ(fList->fEditor->GetSelStart(), 0);
    EXPECT_EQ(fList->fEditor->GetSelEnd(), 3);
    // A click on another cell is dropped, and so is an arrow key.
    ClickCell(2, 3);
    Key(0x1F, kDownArrowKey);
    EXPECT_EQ(Selected().v, 1);
    EXPECT_EQ(Selected().h, 1);
    EXPECT_EQ(EditorText(), "bad");
    // A text the list accepts goes in.
    Type("good");
    Key('\r', kReturnKey);
    EXPECT_EQ(CellText(1, 1), "good");
    EXPECT_EQ(fList->fEditor, nullptr);
    // Deselecting drops a refused text and closes the editor.
    ClickCell(1, 2);
    Type("bad again");
    fList->DeselectAll();
    EXPECT_EQ(fList->fEditor, nullptr);
    EXPECT_EQ(CellText(1, 2), "b2");
    EXPECT_EQ(Selected().v, -1);
}

TEST_F(EditableListTest, UTF8TextIsEditedCharacterByCharacter)
{
    Fill(2);
    Str255 text;
    SetText(text, "Grüße");
    fList->SetCellText(text, 0, 1);
    ClickCell(0, 1);
    ASSERT_NE(fList->fEditor, nullptr);
    EXPECT_EQ(EditorText(), "Grüße");
    // The caret goes to the end of the text, past its last character.
    const Rect view = EditorView();
    ClickAt(Point{SInt16((view.top + view.bottom) / 2), SInt16(view.right - 2)});
    ASSERT_NE(fList->fEditor, nullptr);
    EXPECT_EQ(fList->fEditor->GetSelStart(), SInt32(std::string("Grüße").size()));
    Type("ñ€");   // two and three bytes, one key event for each byte
    EXPECT_EQ(EditorText(), "Grüßeñ€");
    Key(8, kDeleteKey);   // takes away the whole last character
    EXPECT_EQ(EditorText(), "Grüßeñ");
    Key('\r', kReturnKey);
    EXPECT_EQ(CellText(0, 1), "Grüßeñ");
}

TEST_F(EditableListTest, TheEditorMovesWithItsCellAndClosesWhenItLeavesTheView)
{
    Fill(12);
    ClickCell(0, 2);
    Type("moved");
    const Rect before = EditorView();
    fList->Scroll(0, 1);
    ASSERT_NE(fList->fEditor, nullptr);
    const Rect after = EditorView();
    EXPECT_EQ(after.top, before.top - fRowHeight);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(EditorText(), "moved");
    EXPECT_EQ(CellText(0, 2), "a2");
    fList->Scroll(0, 2);   // row 2 is now above the view
    EXPECT_EQ(fList->fEditor, nullptr);
    EXPECT_EQ(CellText(0, 2), "moved");
}

TEST_F(EditableListTest, AddingRowsStoresTheEditAndDeletingTheRowDropsIt)
{
    Fill(4);
    ClickCell(1, 2);
    Type("kept");
    fList->AddRows(1, 0);
    EXPECT_EQ(fList->fEditor, nullptr);
    EXPECT_EQ(CellText(1, 3), "kept");   // the row moved down with the new one above it
    EXPECT_EQ(CellText(1, 2), "b1");
    ClickCell(1, 1);
    ASSERT_NE(fList->fEditor, nullptr);
    Type("gone");
    fList->DeleteSelected();
    EXPECT_EQ(fList->fEditor, nullptr);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"", "b1", "kept", "b3"}));
}

} // namespace
