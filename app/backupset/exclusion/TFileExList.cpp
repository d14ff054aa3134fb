/*
 * Holds the exclusion dialog's list of file types, each stored as a four-byte string. The list is
 * filled from the set's excluded types when it is made and written back in row order by
 * StoreListTypes. Adding or removing a code, whether by key, button or call, keeps the
 * applications and backup-sets boxes and the Remove button in step with what the list holds.
 * Drawing uses 9-point text and a focus ring that takes in the scroll bar, and the ring is lit
 * only while the list has the dialog's focus in an active window of the front application.
 */
#include "exclusion/TFileExList.h"

#include "drawing/ThemeFrames.h"
#include "errors/CheckError.h"
#include "exclusion/TFileExIgnoreApplsCheck.h"
#include "exclusion/TFileExIgnoreMLDocsCheck.h"
#include "exclusion/TFileExRemoveButton.h"
#include "exclusion/TFileExclusionDialog.h"
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"
#include "rules/ExclusionRules.h"
#include "settings/TMirrorlaneFile.h"

namespace {

constexpr SInt16 kListTextSize = 9;
constexpr UInt16 kDeleteKeyCode = 51;
constexpr UInt16 kClearKeyCode = 71;

} // namespace

// The length byte is 4 and the code follows big-endian, so the text reads as the code's four
// characters in order on any host; 'APPL', for example, becomes the text APPL.
void TypeToText(OSType code, Str255 text)
{
    text[0] = 4;
    platform::PutBig32(text + 1, code);
}

OSType TextToType(ConstStr255Param text)
{
    return text[0] == 4 ? OSType(platform::GetBig32(text + 1)) : OSType(0);
}

// fDialog must be set before Init, because Init's LoadTypesIntoList reaches the set through it.
void TFileExList::InitInDialog(const Rect& view, TFileExclusionDialog* dialog)
{
    fDialog = dialog;
    Init(view, dialog, false, true);
}

void TFileExList::Init(const Rect& view, TWindow* window, Boolean hScroll, Boolean vScroll)
{
    TAlphabetizedStringList::Init(view, window, hScroll, vScroll);
    fSize = kListTextSize;
    LoadTypesIntoList();
}

Rect TFileExList::FocusRect() const
{
    Rect ring = fViewRect;
    InsetRect(&ring, -4, -4);
    // The vertical scroll bar lies right of the view: the ring takes it in.
    ring.right = SInt16(ring.right + kGrowBoxSize);
    return ring;
}

// The list is redrawn after each activation change so its ring follows the window's new state.
void TFileExList::Activate()
{
    TAlphabetizedStringList::Activate();
    Draw();
}

void TFileExList::Deactivate()
{
    TAlphabetizedStringList::Deactivate();
    Draw();
}

void TFileExList::Draw()
{
    if (!fListHandle || !fWindow)
        return;
    SetPortWindowPort(fWindow->fWindowRef);
    TextSize(kListTextSize);
    TAlphabetizedStringList::Draw();
    const Rect ring = FocusRect();
    // The ring is lit only when the list holds the focus, the window is active and the application
    // is in front.
    const Boolean focused = fDialog && fDialog->fFocus == kFocusTypeList && fWindow->fActive
        && ApplicationInFront();
    DrawFocusRing(&ring, focused);
}

void TFileExList::SelectionChanged()
{
    TAlphabetizedStringList::SelectionChanged();
    if (!fDialog || !fDialog->fRemoveButton)
        return;
    Cell cell{};
    // Remove is active exactly when some cell is selected.
    fDialog->fRemoveButton->SetActive(GetSelectedCell(&cell));
}

void TFileExList::KeyDown(const EventRecord& event)
{
    Str255 selected;
    // The selection is read before the base class sees the key, which may remove the row, so this
    // is the only record of what was selected.
    GetSelectedCellText(selected);
    TAlphabetizedStringList::KeyDown(event);
    const UInt16 keyCode = UInt16((event.message & keyCodeMask) >> 8);
    if ((keyCode != kDeleteKeyCode && keyCode != kClearKeyCode) || !fDialog)
        return;
    const OSType deleted = TextToType(selected);
    if (deleted == kApplicationFileType && fDialog->fAppsCheck)
        fDialog->fAppsCheck->SetValue(0);
    else if (deleted == kBackupSetFileType && fDialog->fSetsCheck)
        fDialog->fSetsCheck->SetValue(0);
}

void TFileExList::AddTypeToList(OSType code)
{
    Str255 text;
    TypeToText(code, text);
    AppendString(text);
    Cell cell{};
    // The row that holds the code becomes the only selected row.
    if (FindText(text, &cell)) {
        DeselectAll();
        SelectCell(cell.h, cell.v);
    }
    if (fDialog) {
        if (code == kApplicationFileType && fDialog->fAppsCheck)
            fDialog->fAppsCheck->SetValue(1);
        else if (code == kBackupSetFileType && fDialog->fSetsCheck)
            fDialog->fSetsCheck->SetValue(1);
        if (ApplicationInFront() && fDialog->fRemoveButton)
            fDialog->fRemoveButton->SetActive(GetSelectedCell(&cell));
    }
    Draw();
}

void TFileExList::RemoveTypeFromList(OSType code)
{
    Str255 text;
    TypeToText(code, text);
    Cell found{};
    if (!FindText(text, &found))
        return;
    Cell selected{};
    // The list has one column, so matching rows is enough. When the selected row goes,
    // SelectionChanged lets the Remove button follow the new selection.
    const Boolean wasSelected = GetSelectedCell(&selected) && selected.v == found.v;
    DeleteRows(1, found.v);
    if (wasSelected)
        SelectionChanged();
    Draw();
}

void TFileExList::LoadTypesIntoList()
{
    TMirrorlaneFile* set = fDialog ? fDialog->fSet : nullptr;
    if (!set)
        return;
    for (UInt32 i = 0; i < set->ExcludedTypeCount(); ++i) {
        Str255 text;
        TypeToText(set->ExcludedType(i), text);
        AppendString(text);
    }
}

void TFileExList::StoreListTypes()
{
    TMirrorlaneFile* set = fDialog ? fDialog->fSet : nullptr;
    if (!set)
        return;
    // The handle is sized to 4 bytes per row, so 3 rows give 12 bytes and an empty list gives an
    // empty handle. A memory error leaves the set's types untouched.
    const SInt16 rows = RowCount();
    if (!set->excludedFileTypes) {
        set->excludedFileTypes = NewHandle(0);
        if (CheckResult(MemError()) != noErr || !set->excludedFileTypes)
            return;
    }
    SetHandleSize(set->excludedFileTypes, Size(rows) * 4);
    if (CheckResult(MemError()) != noErr)
        return;
    // The byte pointer is taken only after the resize, since resizing may move the handle's block.
    auto* bytes = reinterpret_cast<UInt8*>(*set->excludedFileTypes);
    for (SInt16 row = 0; row < rows; ++row) {
        Str255 text;
        GetCellText(text, 0, row);
        // Row n's code goes big-endian at offset 4 * n, so row 2 starts at byte 8.
        platform::PutBig32(bytes + row * 4, TextToType(text));
    }
}
