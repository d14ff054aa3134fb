/*
 * Adds the file type of a file dropped on the exclusion dialog's type list. InitForDialog must
 * come first, since tracking and receiving both reach the list through the stored dialog; the list
 * rectangle, inset by two pixels, is highlighted while the mouse is inside it.
 */
#include "exclusion/TFileExclusionDragAndDrop.h"

#include "errors/CheckError.h"
#include "exclusion/TFileExList.h"
#include "exclusion/TFileExclusionDialog.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/QuickDraw.h"

void TFileExclusionDragAndDrop::InitForDialog(TFileExclusionDialog* dialog)
{
    fDialog = dialog;
    Init(dialog);
}

void TFileExclusionDragAndDrop::TrackDrag(DragRef drag)
{
    Point mouse{};
    if (!fCanAccept || !fDialog || !fDialog->fTypeList || !DragMouseInWindow(drag, &mouse))
        return;
    Rect target = fDialog->fTypeList->fViewRect;
    InsetRect(&target, 2, 2);
    if (!PtInRect(mouse, &target)) {
        HideHilite(drag);
        return;
    }
    // fHilited keeps the highlight from being shown again on each tracking call while it is
    // already up.
    if (fHilited)
        return;
    RgnHandle area = NewRgn();
    RectRgn(area, &target);
    ShowDragHilite(drag, area, true);
    DisposeRgn(area);
    fHilited = true;
}

Boolean TFileExclusionDragAndDrop::ReceiveDrop(DragRef drag)
{
    if (!TDragAndDropSingleFileResolvingAliases::ReceiveDrop(drag))
        return false;
    FInfo info{};
    const OSErr result = FSpGetFInfo(&fDroppedSpec, &info);
    CheckError(result);
    if (result != noErr)
        return false;
    fDialog->fTypeList->AddTypeToList(info.fdType);
    return true;
}
