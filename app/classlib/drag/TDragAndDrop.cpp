#include "drag/TDragAndDrop.h"

#include "errors/CheckError.h"
#include "platform/Errors.h"
#include "platform/Gestalt.h"
#include "platform/QuickDraw.h"
#include "windows/TWindow.h"

namespace {

// The shared routine pointers, created on the first Init that installs handlers and used by every
// receiver after that.
DragTrackingHandlerUPP gTrackingUPP = nullptr;
DragReceiveHandlerUPP gReceiveUPP = nullptr;

} // namespace

Boolean HasDragManager()
{
    SInt32 response = 0;
    return Gestalt(gestaltDragMgrAttr, &response) == noErr
        && (response & (1 << gestaltDragMgrPresent));
}

void TDragAndDrop::Init(TWindow* window)
{
    fWindow = window;
    InitObject();
    // Without drag support or a window, the object is still valid but installs nothing; fInstalled
    // stays false, so Free removes nothing.
    if (!HasDragManager() || !window || !window->fWindowRef)
        return;
    if (!gTrackingUPP) {
        gTrackingUPP = NewDragTrackingHandlerUPP(&TDragAndDrop::TrackingRoutine);
        gReceiveUPP = NewDragReceiveHandlerUPP(&TDragAndDrop::ReceiveRoutine);
    }
    // The receiver itself is the handler reference, which is how the static routines find the
    // object; it must outlive the handlers until Free removes them.
    CheckError(InstallTrackingHandler(gTrackingUPP, window->fWindowRef, this));
    CheckError(InstallReceiveHandler(gReceiveUPP, window->fWindowRef, this));
    fInstalled = true;
}

void TDragAndDrop::Free()
{
    if (fInstalled && fWindow && fWindow->fWindowRef) {
        RemoveTrackingHandler(gTrackingUPP, fWindow->fWindowRef);
        RemoveReceiveHandler(gReceiveUPP, fWindow->fWindowRef);
    }
    fInstalled = false;
    TObject::Free();
}

Boolean TDragAndDrop::IsValid() const
{
    return TObject::IsValid() && fWindow;
}

void TDragAndDrop::CheckDrag(DragRef)
{
    fCanAccept = false;
}

Boolean TDragAndDrop::DragMouseInWindow(DragRef drag, Point* local) const
{
    if (!fWindow || !fWindow->fWindowRef || GetDragMouse(drag, local, nullptr) != noErr)
        return false;
    // The window's port is made current only for the conversion, and the caller's port is then put
    // back.
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPortWindowPort(fWindow->fWindowRef);
    GlobalToLocal(local);
    SetPort(saved);
    return true;
}

void TDragAndDrop::TrackDrag(DragRef drag)
{
    Point mouse{};
    if (!fCanAccept || !DragMouseInWindow(drag, &mouse))
        return;
    Rect port{};
    GetWindowPortBounds(fWindow->fWindowRef, &port);
    // The highlight is drawn once when the mouse enters the port, not on every move; fHilited
    // prevents repeated ShowDragHilite calls.
    if (PtInRect(mouse, &port)) {
        if (!fHilited) {
            // The highlight frames the whole port rectangle; the region is only needed for the
            // call and is disposed at once.
            RgnHandle frame = NewRgn();
            RectRgn(frame, &port);
            ShowDragHilite(drag, frame, true);
            DisposeRgn(frame);
            fHilited = true;
        }
    } else {
        HideHilite(drag);
    }
}

void TDragAndDrop::HideHilite(DragRef drag)
{
    if (fHilited)
        HideDragHilite(drag);
    fHilited = false;
}

Boolean TDragAndDrop::ReceiveDrop(DragRef drag)
{
    // A drop is taken only when the mouse was last inside the port, since leaving the port clears
    // fHilited.
    if (!fCanAccept || !fHilited)
        return false;
    HideHilite(drag);
    return true;
}

OSErr TDragAndDrop::TrackingRoutine(DragTrackingMessage message, WindowRef, void* refCon,
    DragRef drag)
{
    auto* receiver = static_cast<TDragAndDrop*>(refCon);
    switch (message) {
    case kDragTrackingEnterHandler:
        receiver->CheckDrag(drag);
        // Clears fHilited for each new drag so that a value left by an earlier drag neither skips
        // the first highlight nor lets a drop pass.
        receiver->fHilited = false;
        return noErr;
    case kDragTrackingEnterWindow:
    // Hides the highlight on either transition; TrackDrag draws it again on the next in-window
    // message if the mouse is inside the port.
    case kDragTrackingLeaveWindow:
        receiver->HideHilite(drag);
        return noErr;
    case kDragTrackingInWindow:
        receiver->TrackDrag(drag);
        return noErr;
    case kDragTrackingLeaveHandler:
        return noErr;
    default:
        // Messages not listed here are answered with paramErr.
        return paramErr;
    }
}

OSErr TDragAndDrop::ReceiveRoutine(WindowRef, void* refCon, DragRef drag)
{
    // A refused drop is reported as refused, so that the program the items came from does not
    // treat them as taken (and, for a move, remove them).
    return static_cast<TDragAndDrop*>(refCon)->ReceiveDrop(drag) ? OSErr(noErr)
                                                                 : OSErr(dragNotAcceptedErr);
}
