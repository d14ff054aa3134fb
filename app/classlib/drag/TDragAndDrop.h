// A window's drop receiver: decides when a drag enters whether it can take it, frames the
// window's port with the drop highlight while the mouse is over it, and takes the drop.
//
// The library's receiver refuses everything; subclasses decide in CheckDrag. All receivers
// share one tracking routine and one receive routine, installed per window with the receiver
// as their reference.
#pragma once

#include "objects/TObject.h"
#include "platform/Drag.h"

class TWindow;

class TDragAndDrop : public TObject {
public:
    // Removes the handlers from the window.
    void Free() override;
    Boolean IsValid() const override;
    // Installs the shared handlers for the window (when the platform has drag and drop).
    virtual void Init(TWindow* window);
    // Sets fCanAccept for a drag entering the window.
    virtual void CheckDrag(DragRef drag);
    // Shows the highlight while an acceptable drag is inside the port, hides it outside.
    virtual void TrackDrag(DragRef drag);
    // Takes the drop: true when it was acceptable and highlighted.
    virtual Boolean ReceiveDrop(DragRef drag);

    TWindow* fWindow = nullptr;
    Boolean fCanAccept = false;
    Boolean fHilited = false;
    FSSpec fDroppedSpec{};

protected:
    void HideHilite(DragRef drag);
    // The drag's mouse in the coordinates of the window's port; false when the drag has no
    // mouse or the object no window.
    Boolean DragMouseInWindow(DragRef drag, Point* local) const;

private:
    static OSErr TrackingRoutine(DragTrackingMessage message, WindowRef window, void* refCon,
        DragRef drag);
    static OSErr ReceiveRoutine(WindowRef window, void* refCon, DragRef drag);

    Boolean fInstalled = false;
};

// True when the platform can deliver drags (Gestalt 'drag', bit 0).
Boolean HasDragManager();
