/*
 * Edits the selected cell of a multiple-column list in place. SelectionChanged opens a
 * TEditableListTextEdit over the newly selected cell and records that cell in fEditCell. Keys go
 * to the editor until one that ends the edit arrives; clicks go to it while they land inside it.
 * CommitEdit and FinishEdit copy the editor's text into fEditText and, when ValidateEdit accepts
 * it, into the cell. Row changes, deselection and scrolls end or move the edit first, so the
 * editor never sits over a cell other than fEditCell.
 */
#include "lists/TEditableMultipleColumnStringList.h"

#include "errors/CheckError.h"
#include "lists/TEditableListTextEdit.h"
#include "platform/Events.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"

namespace {

enum : UInt16 {
    kReturnKey = 36,
    kLeftArrowKey = 123,
    kUpArrowKey = 126,
};
constexpr UInt8 kEnterCharacter = 3;
// The characters selected when the editor opens or refuses a text.
constexpr SInt32 kSelectedOnOpen = 100;

// Keys that end an edit before they act on the list. Tab is not one of them: it is typed into
// the cell like any other character.
bool EndsEdit(const EventRecord& event)
{
    // The key code is in the second byte of the message and the character in the low byte.
    const UInt16 keyCode = UInt16((event.message & keyCodeMask) >> 8);
    const UInt8 character = UInt8(event.message & charCodeMask);
    // Key codes 123 through 126 cover all four arrow keys; Return is tested by key code and Enter
    // by its character.
    return (keyCode >= kLeftArrowKey && keyCode <= kUpArrowKey) || keyCode == kReturnKey
        || character == kEnterCharacter;
}

} // namespace

void TEditableMultipleColumnStringList::Init(const Rect& view, TWindow* window, Boolean hScroll,
    Boolean vScroll)
{
    TMultipleColumnStringList::Init(view, window, hScroll, vScroll);
    fEditor = nullptr;
    fEditText[0] = 0;
}

void TEditableMultipleColumnStringList::Free()
{
    CloseEditor();
    TMultipleColumnStringList::Free();
}

void TEditableMultipleColumnStringList::Draw()
{
    TMultipleColumnStringList::Draw();
    if (fEditor)
        fEditor->Draw();
}

Boolean TEditableMultipleColumnStringList::ValidateEdit()
{
    return true;
}

Rect TEditableMultipleColumnStringList::EditorRect(Cell cell)
{
    const ListBounds& visible = (*fListHandle)->visible;
    // Cells are positioned relative to the first visible cell. With view left and top 0, cell
    // column 2 row 5, first visible row 3 and cells 80 by 16, the rect is top 32, left 160, bottom
    // 49, right 240, then inset to left 163, right 237.
    const SInt16 left = SInt16(fViewRect.left + (cell.h - visible.left) * fCellSize.h);
    const SInt16 top = SInt16(fViewRect.top + (cell.v - visible.top) * fCellSize.v);
    Rect rect{top, left, SInt16(top + fCellSize.v + 1), SInt16(left + fCellSize.h)};
    InsetRect(&rect, 3, 0);
    return rect;
}

void TEditableMultipleColumnStringList::OpenEditor(Cell cell)
{
    if (!fListHandle || !fWindow)
        return;
    // The editor is created with the list's port and font set.
    UseSettings();
    auto* editor = new TEditableListTextEdit;
    CheckError(MemError());
    if (!editor)
        return;
    editor->Init(EditorRect(cell), fWindow, true);
    // An editor that failed to initialise is freed and never stored, so fEditor stays null.
    if (!editor->IsValid()) {
        editor->Free();
        return;
    }
    fEditor = editor;
    fEditCell = cell;
    Str255 text;
    GetCellText(text, cell.h, cell.v);
    fEditor->SetString(text);
    fEditor->SetSelection(0, kSelectedOnOpen);
    fEditor->Activate();
    fEditor->Draw();
}

void TEditableMultipleColumnStringList::CloseEditor()
{
    if (!fEditor)
        return;
    TEditableListTextEdit* editor = fEditor;
    // fEditor is cleared before Free runs, so code reached during Free sees no open editor.
    fEditor = nullptr;
    editor->Free();
}

Boolean TEditableMultipleColumnStringList::CommitEdit()
{
    if (!fEditor)
        return true;
    fEditor->GetString(fEditText);
    // A refused text leaves the editor open with its text selected; the caller must not go on with
    // the key or click.
    if (!ValidateEdit()) {
        SysBeep(1);
        fEditor->SetSelection(0, kSelectedOnOpen);
        fEditor->Draw();
        return false;
    }
    SetCellText(fEditText, fEditCell.h, fEditCell.v);
    CloseEditor();
    return true;
}

void TEditableMultipleColumnStringList::FinishEdit()
{
    if (!fEditor)
        return;
    fEditor->GetString(fEditText);
    if (ValidateEdit())
        SetCellText(fEditText, fEditCell.h, fEditCell.v);
    CloseEditor();
}

void TEditableMultipleColumnStringList::SelectionChanged()
{
    // A selection changed by the program rather than by a key or a click ends the edit here.
    FinishEdit();
    Cell cell{};
    // Nothing is opened when the selection became empty.
    if (GetSelectedCell(&cell))
        OpenEditor(cell);
}

void TEditableMultipleColumnStringList::Click(Point local, EventModifiers modifiers)
{
    if (fEditor) {
        if (fEditor->Contains(local)) {
            fEditor->Click(local, modifiers);
            return;
        }
        // A refused edit swallows the click, so the selection does not move away from the cell
        // being edited.
        if (!CommitEdit())
            return;
    }
    TMultipleColumnStringList::Click(local, modifiers);
}

void TEditableMultipleColumnStringList::KeyDown(const EventRecord& event)
{
    // Only the low byte of the message is passed on as the character.
    KeyDown(event, UInt16(event.message & charCodeMask));
}

void TEditableMultipleColumnStringList::KeyDown(const EventRecord& event, UInt16 character)
{
    if (!fEditor) {
        TMultipleColumnStringList::KeyDown(event);
        return;
    }
    if (!EndsEdit(event)) {
        fEditor->KeyDown(event, character);
        return;
    }
    // The ending key reaches the list only after the text was stored, so an arrow key moves from
    // an already updated cell.
    if (CommitEdit())
        TMultipleColumnStringList::KeyDown(event);
}

void TEditableMultipleColumnStringList::AddRows(SInt16 count, SInt16 before)
{
    // A zero count changes no rows, so the edit is left open.
    if (count > 0)
        FinishEdit();
    TMultipleColumnStringList::AddRows(count, before);
}

void TEditableMultipleColumnStringList::DeleteRows(SInt16 count, SInt16 first)
{
    if (count > 0)
        FinishEdit();
    TMultipleColumnStringList::DeleteRows(count, first);
}

void TEditableMultipleColumnStringList::DeleteSelected()
{
    // The edit is dropped without being stored, since its row is about to be deleted.
    CloseEditor();
    TMultipleColumnStringList::DeleteSelected();
}

void TEditableMultipleColumnStringList::DeselectAll()
{
    FinishEdit();
    TMultipleColumnStringList::DeselectAll();
}

void TEditableMultipleColumnStringList::Scroll(SInt16 columns, SInt16 rows)
{
    TMultipleColumnStringList::Scroll(columns, rows);
    FollowScroll();
}

void TEditableMultipleColumnStringList::SyncScroll()
{
    TMultipleColumnStringList::SyncScroll();
    FollowScroll();
}

void TEditableMultipleColumnStringList::FollowScroll()
{
    if (!fEditor)
        return;
    const Rect rect = EditorRect(fEditCell);
    Rect view{};
    fEditor->GetViewRect(&view);
    if (EqualRect(&rect, &view))
        return;
    // bottom - 1 makes up for the editor being one pixel taller than its cell, so a fully visible
    // bottom cell keeps its editor.
    if (rect.top < fViewRect.top || rect.bottom - 1 > fViewRect.bottom || rect.left < fViewRect.left
        || rect.right > fViewRect.right) {
        FinishEdit();
        return;
    }
    // The editor's view and destination rectangles both move to the cell's new place, and it is
    // redrawn there.
    fEditor->SetRects(rect, rect);
    fEditor->Draw();
}
