/*
 * Tracks a drag over a backup-set window and frames the box under it. TrackDrag finds that box and
 * redraws only when the box or the hilite state changes. The old frame is removed by invalidating
 * its box and hiding the hilite, and the new frame is shown as a region made from the box.
 * ReceiveDrop takes a drop only while a box is framed and the base accepts the item, then hands
 * the folder to the window. targetBox goes back to none after every drop, accepted or not.
 */
#include "mainwindow/TMLDragAndDrop.h"

#include "mainwindow/TMirrorlaneWindow.h"
#include "platform/Errors.h"
#include "platform/QuickDraw.h"
#include "run/RunState.h"

TMirrorlaneWindow* TMLDragAndDrop::Window() const
{
    return static_cast<TMirrorlaneWindow*>(fWindow);
}

const Rect* TMLDragAndDrop::BoxRect(SInt16 box) const
{
    switch (box) {
    case kSourceTargetBox: return &Window()->sourceRect;
    case kDestinationTargetBox: return &Window()->destinationRect;
    default: return nullptr;
    }
}

SInt16 TMLDragAndDrop::BoxUnderMouse(DragRef drag) const
{
    Point mouse{};
    if (gRunState.backupRunning || !DragMouseInWindow(drag, &mouse))
        return kNoTargetBox;
    if (PtInRect(mouse, &Window()->sourceRect))
        return kSourceTargetBox;
    if (PtInRect(mouse, &Window()->destinationRect))
        return kDestinationTargetBox;
    return kNoTargetBox;
}

void TMLDragAndDrop::RemoveFrame(DragRef drag)
{
    if (const Rect* box = BoxRect(targetBox))
        InvalWindowRect(fWindow->fWindowRef, box);
    HideHilite(drag);
}

void TMLDragAndDrop::TrackDrag(DragRef drag)
{
    if (!fCanAccept || !fWindow || !fWindow->fWindowRef)
        return;
    const SInt16 box = BoxUnderMouse(drag);
    // Same box and same hilite state as last time: nothing to redraw, which avoids flicker on
    // every mouse move.
    if (box == targetBox && fHilited == (box != kNoTargetBox))
        return;
    RemoveFrame(drag);
    targetBox = box;
    if (const Rect* frame = BoxRect(box)) {
        RgnHandle region = NewRgn();
        RectRgn(region, frame);
        ShowDragHilite(drag, region, true);
        DisposeRgn(region);
        fHilited = true;
    }
}

Boolean TMLDragAndDrop::ReceiveDrop(DragRef drag)
{
    // A box counts only while it is framed, so a drop after the frame was removed is refused.
    const SInt16 box = fHilited ? targetBox : SInt16(kNoTargetBox);
    if (const Rect* frame = BoxRect(targetBox))
        InvalWindowRect(fWindow->fWindowRef, frame);
    // The base takes the drop only while the frame is shown, and removes it.
    if (box == kNoTargetBox || !TDragAndDropSingleFolderOrDiskResolvingAliases::ReceiveDrop(drag)) {
        HideHilite(drag);
        targetBox = kNoTargetBox;
        return false;
    }
    // The flag tells StoreFolder whether the folder replaces the destination or the source.
    Window()->StoreFolder(fDroppedSpec, box == kDestinationTargetBox, false);
    targetBox = kNoTargetBox;
    return true;
}
