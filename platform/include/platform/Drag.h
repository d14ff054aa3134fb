// The Drag Manager, receiving side: files and folders dragged onto a window from a file
// manager (text/uri-list). Windows install tracking handlers, told when a drag enters the
// application's handler, enters, moves in and leaves the window, and receive handlers, called
// on the drop. Each dropped item offers the 'hfs ' flavour: its file type (folders 'fold',
// volume roots 'disk'), creator, Finder flags and item specification.
#pragma once

#include "platform/FilesTypes.h"
#include "platform/QuickDraw.h"
#include "platform/Windows.h"

using DragRef = struct OpaqueDragRef*;
using DragItemRef = UInt32;
using ItemReference = DragItemRef;
using FlavorType = OSType;
using FlavorFlags = UInt32;
using DragTrackingMessage = SInt16;
using DragAttributes = UInt32;

enum : DragTrackingMessage {
    kDragTrackingEnterHandler = 1,
    kDragTrackingEnterWindow = 2,
    kDragTrackingInWindow = 3,
    kDragTrackingLeaveWindow = 4,
    kDragTrackingLeaveHandler = 5,
};

enum : FlavorType { kDragFlavorTypeHFS = 0x68667320 };  // 'hfs '

enum : OSErr {
    badDragRefErr = -1850,
    badDragItemErr = -1851,
    badDragFlavorErr = -1852,
    cantGetFlavorErr = -1854,
    duplicateHandlerErr = -1855,
    handlerNotFoundErr = -1856,
    dragNotAcceptedErr = -1857,
};

// The 'hfs ' flavour of a dropped file, folder or volume.
struct HFSFlavor {
    OSType fileType;
    OSType fileCreator;
    UInt16 fdFlags;
    FSSpec fileSpec;
};

using DragTrackingHandlerProcPtr = OSErr (*)(DragTrackingMessage message, WindowRef theWindow,
    void* handlerRefCon, DragRef theDrag);
using DragReceiveHandlerProcPtr = OSErr (*)(WindowRef theWindow, void* handlerRefCon,
    DragRef theDrag);
using DragTrackingHandlerUPP = DragTrackingHandlerProcPtr;
using DragReceiveHandlerUPP = DragReceiveHandlerProcPtr;
inline DragTrackingHandlerUPP NewDragTrackingHandlerUPP(DragTrackingHandlerProcPtr p) { return p; }
inline DragReceiveHandlerUPP NewDragReceiveHandlerUPP(DragReceiveHandlerProcPtr p) { return p; }
inline void DisposeDragTrackingHandlerUPP(DragTrackingHandlerUPP) {}
inline void DisposeDragReceiveHandlerUPP(DragReceiveHandlerUPP) {}

// A null window installs the handler for every window.
OSErr InstallTrackingHandler(DragTrackingHandlerUPP trackingHandler, WindowRef theWindow,
    void* handlerRefCon);
OSErr InstallReceiveHandler(DragReceiveHandlerUPP receiveHandler, WindowRef theWindow,
    void* handlerRefCon);
OSErr RemoveTrackingHandler(DragTrackingHandlerUPP trackingHandler, WindowRef theWindow);
OSErr RemoveReceiveHandler(DragReceiveHandlerUPP receiveHandler, WindowRef theWindow);

OSErr CountDragItems(DragRef theDrag, UInt16* numItems);
OSErr GetDragItemReferenceNumber(DragRef theDrag, UInt16 index, DragItemRef* theItemRef);
OSErr CountDragItemFlavors(DragRef theDrag, DragItemRef theItemRef, UInt16* numFlavors);
OSErr GetFlavorType(DragRef theDrag, DragItemRef theItemRef, UInt16 index, FlavorType* theType);
OSErr GetFlavorFlags(DragRef theDrag, DragItemRef theItemRef, FlavorType theType,
    FlavorFlags* theFlags);
OSErr GetFlavorDataSize(DragRef theDrag, DragItemRef theItemRef, FlavorType theType,
    Size* dataSize);
// Copies at most *dataSize bytes from dataOffset and sets *dataSize to the number copied.
OSErr GetFlavorData(DragRef theDrag, DragItemRef theItemRef, FlavorType theType, void* dataPtr,
    Size* dataSize, UInt32 dataOffset);
// The mouse in global coordinates (pinned: the same here).
OSErr GetDragMouse(DragRef theDrag, Point* mouse, Point* globalPinnedMouse);
OSErr GetDragModifiers(DragRef theDrag, SInt16* modifiers, SInt16* mouseDownModifiers,
    SInt16* mouseUpModifiers);
OSErr GetDragAttributes(DragRef theDrag, DragAttributes* flags);

// Frames the region (local to the window the drag is over) with the drop highlight, inside or
// outside its edge; HideDragHilite takes it away (the framed area is drawn again by the
// window's next update).
OSErr ShowDragHilite(DragRef theDrag, RgnHandle hiliteFrame, Boolean inside);
OSErr HideDragHilite(DragRef theDrag);
