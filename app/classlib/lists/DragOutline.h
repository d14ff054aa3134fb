// Dragging a gray outline with the mouse: the outline of a rectangle follows the mouse while
// the button is down, kept inside a limit, and a routine is called on every pass so that the
// caller can scroll what lies under it.
#pragma once

#include "platform/Types.h"

class TList;

// Called on every pass of the drag with the outline where it stands.
using DragOutlineProc = void (*)(const Rect& outline, TList* list);

// Drags the outline of *rect (local coordinates of the current port) in the XOR gray pattern,
// moving it with the mouse and keeping it inside *limit, until the button is released; a
// non-zero handleSize adds a square of that size at its bottom-right corner. *rect ends where
// the mouse was released. Returns whether it differs from where it started.
Boolean DragOutline(Rect* rect, const Rect* limit, SInt16 handleSize, DragOutlineProc callback,
    TList* list);
