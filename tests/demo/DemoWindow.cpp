/*
 * Builds the class-library window's parts in Init (a list, a text field and a drop target) and
 * forwards drawing, activation, clicks, keys and idle time to them. Every part may be null after
 * an allocation failure, so each method checks its part first. Menu commands reach the list and
 * field through AddRow, RemoveSelectedRow and DoEditCommand, and each change is then reported.
 * RowCenter and FieldCenter turn the fixed view rectangles into global points for the start-up
 * report.
 */
#include "DemoWindow.h"

#include "DemoDropTarget.h"
#include "DemoList.h"
#include "DemoMenuBar.h"
#include "DemoReport.h"

#include "errors/CheckError.h"
#include "objects/ReportResult.h"
#include "platform/Memory.h"
#include "platform/QuickDrawText.h"
#include "textedit/TTextEdit.h"

#include <algorithm>
#include <cstring>

namespace {

// Rectangles are ordered top, left, bottom, right in window coordinates.
constexpr Rect kListView{32, 20, 152, 170};
constexpr Rect kFieldView{32, 210, 152, 380};
constexpr const char* kFirstRows[] = {"Documents", "Pictures", "Music", "Projects"};

void DrawLine(SInt16 v, SInt16 h, const std::string& text)
{
    MoveTo(h, v);
    // Draws at most 255 bytes of the text.
    DrawText(text.data(), 0, SInt16(std::min<size_t>(text.size(), 255)));
}

// Longer text is cut to 255 bytes, the most a length byte can hold.
void ToPascal(const std::string& text, Str255 out)
{
    out[0] = UInt8(std::min<size_t>(text.size(), 255));
    std::memcpy(out + 1, text.data(), out[0]);
}

} // namespace

void DemoWindow::Init(SInt16 resourceId, std::function<void()> closed)
{
    // The window is made first, since each part is initialised with this window.
    TWindow::Init(resourceId);
    fClosed = std::move(closed);
    fList = new DemoList;
    CheckMemError();
    // A failed allocation leaves that part out, and the window still opens.
    if (fList) {
        fList->Init(kListView, this, false, true);
        for (const char* row : kFirstRows) {
            Str255 text;
            ToPascal(row, text);
            fList->AppendString(text);
        }
    }
    fField = new TTextEdit;
    CheckMemError();
    if (fField)
        fField->Init(kFieldView, this, true);
    fDropTarget = new DemoDropTarget;
    CheckMemError();
    if (fDropTarget)
        fDropTarget->Init(this);
    // Shown only once every part exists.
    Show();
}

void DemoWindow::Free()
{
    if (fDropTarget)
        fDropTarget->Free();
    if (fField)
        fField->Free();
    if (fList)
        fList->Free();
    // Pointers are cleared so that any later call skips the freed parts.
    fDropTarget = nullptr;
    fField = nullptr;
    fList = nullptr;
    TWindow::Free();
}

void DemoWindow::Draw()
{
    SetPortWindowPort(fWindowRef);
    Rect bounds{};
    GetWindowPortBounds(fWindowRef, &bounds);
    EraseRect(&bounds);
    DrawLine(24, 20, "Folders");
    DrawLine(24, 210, "Notes");
    DrawLine(190, 20, "Drop one file on this window.");
    // The last-drop line appears only after the first accepted drop.
    if (fDropTarget && !fDropTarget->LastDrop().empty())
        DrawLine(210, 20, fDropTarget->LastDrop());
    if (fList)
        fList->Draw();
    if (fField)
        fField->Draw();
    TWindow::Draw();
}

void DemoWindow::Activate()
{
    TWindow::Activate();
    if (fList)
        fList->Activate();
    if (fField)
        fField->Activate();
}

void DemoWindow::Deactivate()
{
    TWindow::Deactivate();
    if (fList)
        fList->Deactivate();
    if (fField)
        fField->Deactivate();
}

Boolean DemoWindow::HandleClick(Point local, const EventRecord& event)
{
    // The list is tested before the field; clicks outside both go to the window.
    if (fList && fList->Contains(local)) {
        fList->Click(local, event.modifiers);
        return true;
    }
    if (fField && fField->Contains(local)) {
        fField->Click(local, event.modifiers);
        return true;
    }
    return TWindow::HandleClick(local, event);
}

void DemoWindow::HandleKey(const EventRecord& event, UInt16 character)
{
    if (!fField)
        return;
    // Every key goes to the field, and its text is then compared with the last report.
    fField->KeyDown(event, character);
    ReportTextChange();
}

void DemoWindow::Idle()
{
    TWindow::Idle();
    if (fField)
        fField->Idle();
}

// TWindow::Close is not called, so the window stays allocated until Free.
void DemoWindow::Close()
{
    // The program ends with this window; the application frees it at the end.
    if (fClosed)
        fClosed();
}

bool DemoWindow::HasSelectedRow()
{
    Cell cell{};
    return fList && fList->GetSelectedCell(&cell);
}

bool DemoWindow::HasSelectedText()
{
    return fField && fField->HasSelection();
}

void DemoWindow::AddRow()
{
    if (!fList)
        return;
    Str255 text;
    // The counter goes up before use, so the first row added is "New folder 1", and numbers are
    // not reused after a removal.
    ToPascal("New folder " + std::to_string(++fRowsAdded), text);
    fList->AppendString(text);
    ReportRowCount();
}

void DemoWindow::RemoveSelectedRow()
{
    if (!fList)
        return;
    fList->DeleteSelected();
    ReportRowCount();
}

void DemoWindow::DoEditCommand(SInt16 item)
{
    if (!fField)
        return;
    switch (item) {
    case DemoMenuBar::kCut:
        fField->CutText();
        break;
    case DemoMenuBar::kCopy:
        fField->CopyText();
        break;
    case DemoMenuBar::kPaste:
        fField->PasteText();
        break;
    case DemoMenuBar::kClear:
        fField->ClearText();
        break;
    case DemoMenuBar::kSelectAll:
        fField->SelectAll();
        break;
    default:
        break;
    }
    // Runs for every item. Select All or Copy leaves the text unchanged, so nothing is reported
    // for them.
    ReportTextChange();
}

void DemoWindow::ReportTextChange()
{
    Handle text = fField->GetTextHandle();
    const SInt32 length = fField->GetLength();
    // A null handle, or a null master pointer, counts as empty text.
    std::string now = text && *text ? std::string(*text, size_t(length)) : std::string();
    if (now == fLastText)
        return;
    fLastText = now;
    demo::Report("Edit " + now);
}

void DemoWindow::ReportRowCount()
{
    demo::Report("List rows " + std::to_string(fList->RowCount()));
}

Point DemoWindow::Global(Point local)
{
    // The port is set first, because LocalToGlobal converts against the current port.
    SetPortWindowPort(fWindowRef);
    LocalToGlobal(&local);
    return local;
}

// With a cell height of 16, row 2 gives v = 32 + 32 + 8 = 72 and h = (20 + 170) / 2 = 95, before
// conversion to global coordinates. Without a list the height is 0, and every row maps to the
// list's top edge.
Point DemoWindow::RowCenter(SInt16 row)
{
    const SInt16 height = fList ? fList->fCellSize.v : 0;
    return Global(Point{SInt16(kListView.top + height * row + height / 2),
        SInt16((kListView.left + kListView.right) / 2)});
}

// (32 + 152) / 2 = 92 and (210 + 380) / 2 = 295, the middle of kFieldView.
Point DemoWindow::FieldCenter()
{
    return Global(Point{SInt16((kFieldView.top + kFieldView.bottom) / 2),
        SInt16((kFieldView.left + kFieldView.right) / 2)});
}
