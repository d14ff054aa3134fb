// The Drag Manager calls over the current DragSession and the installed handlers.
#include "platform/Drag.h"
#include "platform/Errors.h"

#include "drag/DragHandlers.h"
#include "drag/DragSession.h"

#include <algorithm>
#include <cstring>

using drag::DragHandlers;
using drag::DragSession;

namespace {

// The item behind a reference number (the item's index from 1).
const HFSFlavor* ItemOf(DragRef theDrag, DragItemRef item, OSErr* err)
{
    // DragSession::Of returns null for any reference other than the current session's, so a
    // reference kept from an earlier drag gets badDragRefErr here.
    DragSession* s = DragSession::Of(theDrag);
    if (!s) {
        *err = badDragRefErr;
        return nullptr;
    }
    // Item references are indices counted from 1. With three items, references 1 to 3 are valid,
    // while 0 or 4 give badDragItemErr.
    if (item < 1 || item > s->Items().size()) {
        *err = badDragItemErr;
        return nullptr;
    }
    *err = noErr;
    // Points into the session's item vector, so it lives only as long as the session: Leave and a
    // new Enter destroy it.
    return &s->Items()[item - 1];
}

} // namespace

OSErr InstallTrackingHandler(DragTrackingHandlerUPP trackingHandler, WindowRef theWindow,
    void* handlerRefCon)
{
    // The install and remove calls only edit the shared per-window registry. DragSession reads it
    // when it sends tracking messages and on a drop.
    return DragHandlers::Shared().AddTracking(trackingHandler, theWindow, handlerRefCon);
}

OSErr InstallReceiveHandler(DragReceiveHandlerUPP receiveHandler, WindowRef theWindow,
    void* handlerRefCon)
{
    return DragHandlers::Shared().AddReceive(receiveHandler, theWindow, handlerRefCon);
}

OSErr RemoveTrackingHandler(DragTrackingHandlerUPP trackingHandler, WindowRef theWindow)
{
    return DragHandlers::Shared().RemoveTracking(trackingHandler, theWindow);
}

OSErr RemoveReceiveHandler(DragReceiveHandlerUPP receiveHandler, WindowRef theWindow)
{
    return DragHandlers::Shared().RemoveReceive(receiveHandler, theWindow);
}

OSErr CountDragItems(DragRef theDrag, UInt16* numItems)
{
    DragSession* s = DragSession::Of(theDrag);
    if (!s)
        return badDragRefErr;
    // A null output is allowed; the session is still checked. The count is cut to 16 bits.
    if (numItems)
        *numItems = UInt16(s->Items().size());
    return noErr;
}

OSErr GetDragItemReferenceNumber(DragRef theDrag, UInt16 index, DragItemRef* theItemRef)
{
    DragSession* s = DragSession::Of(theDrag);
    if (!s)
        return badDragRefErr;
    if (index < 1 || index > s->Items().size())
        return badDragItemErr;
    if (theItemRef)
        *theItemRef = index;
    return noErr;
}

OSErr CountDragItemFlavors(DragRef theDrag, DragItemRef theItemRef, UInt16* numFlavors)
{
    OSErr err = noErr;
    // Each item has one flavour, the HFS one. The error from ItemOf is returned even when
    // numFlavors is null.
    if (ItemOf(theDrag, theItemRef, &err) && numFlavors)
        *numFlavors = 1;
    return err;
}

OSErr GetFlavorType(DragRef theDrag, DragItemRef theItemRef, UInt16 index, FlavorType* theType)
{
    OSErr err = noErr;
    if (!ItemOf(theDrag, theItemRef, &err))
        return err;
    // Flavour indices count from 1, so only index 1 exists.
    if (index != 1)
        return badDragFlavorErr;
    if (theType)
        *theType = kDragFlavorTypeHFS;
    return noErr;
}

OSErr GetFlavorFlags(DragRef theDrag, DragItemRef theItemRef, FlavorType theType,
    FlavorFlags* theFlags)
{
    OSErr err = noErr;
    if (!ItemOf(theDrag, theItemRef, &err))
        return err;
    if (theType != kDragFlavorTypeHFS)
        return badDragFlavorErr;
    if (theFlags)
        *theFlags = 0;
    return noErr;
}

OSErr GetFlavorDataSize(DragRef theDrag, DragItemRef theItemRef, FlavorType theType,
    Size* dataSize)
{
    OSErr err = noErr;
    if (!ItemOf(theDrag, theItemRef, &err))
        return err;
    if (theType != kDragFlavorTypeHFS)
        return badDragFlavorErr;
    if (dataSize)
        *dataSize = Size(sizeof(HFSFlavor));
    return noErr;
}

OSErr GetFlavorData(DragRef theDrag, DragItemRef theItemRef, FlavorType theType, void* dataPtr,
    Size* dataSize, UInt32 dataOffset)
{
    OSErr err = noErr;
    const HFSFlavor* item = ItemOf(theDrag, theItemRef, &err);
    if (!item)
        return err;
    if (theType != kDragFlavorTypeHFS)
        return badDragFlavorErr;
    // A zero size with a null buffer is allowed and copies nothing. A null size, a negative size,
    // or a positive size with no buffer gives paramErr.
    if (!dataSize || *dataSize < 0 || (*dataSize > 0 && !dataPtr))
        return paramErr;
    const Size total = Size(sizeof(HFSFlavor));
    // The offset is clamped to the record, then the count to what is left. With offset 10 and
    // *dataSize 1000, bytes from 10 up to sizeof(HFSFlavor) are copied and *dataSize becomes
    // sizeof(HFSFlavor) - 10. An offset past the end copies nothing and still returns noErr.
    const Size from = std::min<Size>(dataOffset, total);
    const Size n = std::min<Size>(*dataSize, total - from);
    if (n > 0)
        std::memcpy(dataPtr, reinterpret_cast<const char*>(item) + from, size_t(n));
    *dataSize = n;
    return noErr;
}

OSErr GetDragMouse(DragRef theDrag, Point* mouse, Point* globalPinnedMouse)
{
    DragSession* s = DragSession::Of(theDrag);
    if (!s)
        return badDragRefErr;
    if (mouse)
        *mouse = s->Mouse();
    if (globalPinnedMouse)
        *globalPinnedMouse = s->Mouse();
    return noErr;
}

OSErr GetDragModifiers(DragRef theDrag, SInt16* modifiers, SInt16* mouseDownModifiers,
    SInt16* mouseUpModifiers)
{
    DragSession* s = DragSession::Of(theDrag);
    if (!s)
        return badDragRefErr;
    // The session keeps a single modifier state, so all three outputs get the same current value.
    for (SInt16* m : {modifiers, mouseDownModifiers, mouseUpModifiers})
        if (m)
            *m = SInt16(s->Modifiers());
    return noErr;
}

OSErr GetDragAttributes(DragRef theDrag, DragAttributes* flags)
{
    if (!DragSession::Of(theDrag))
        return badDragRefErr;
    if (flags)
        *flags = 0;  // the drag always comes from another application
    return noErr;
}

OSErr ShowDragHilite(DragRef theDrag, RgnHandle hiliteFrame, Boolean inside)
{
    DragSession* s = DragSession::Of(theDrag);
    if (!s)
        return badDragRefErr;
    // A null region gives paramErr before anything is drawn or hidden.
    if (!hiliteFrame)
        return paramErr;
    Rect r;
    // Only the region's bounding box is framed, not its shape. Rect(left 10, top 20, right 110,
    // bottom 70) becomes QRect(10, 20, 100, 50). A shown highlight is also what lets
    // DragSession::Acceptable answer yes.
    GetRegionBounds(hiliteFrame, &r);
    s->ShowHilite(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), inside);
    return noErr;
}

OSErr HideDragHilite(DragRef theDrag)
{
    DragSession* s = DragSession::Of(theDrag);
    if (!s)
        return badDragRefErr;
    // Clearing the highlight makes the session refuse the drop until a handler shows it again.
    s->HideHilite();
    return noErr;
}
