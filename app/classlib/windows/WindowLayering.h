// The window layers: floating palettes above document windows, modal windows (the library's
// manual dialogs and the platform's dialogs) above everything. The platform window's kind
// decides its layer: 9 floating, 10 and 11 the library's modeless and modal dialogs, 2 a
// platform dialog, anything else a document window. These plain functions find windows by
// layer and show, hide, select and drag them keeping the layers in order.
#pragma once

#include "platform/Windows.h"

class TWindow;

enum : SInt16 {
    kManualDialogWindowKind = 10,
    kModalManualDialogWindowKind = 11,
};

// The TWindow held in the window's reference constant; null when there is none or it is not
// a valid object.
TWindow* WindowObjectOf(WindowRef window);
// The object of the window of the current port.
TWindow* CurrentWindowObject();
Boolean IsFloatingWindow(WindowRef window);
// Kind 10 or 11; false for null.
Boolean IsModalWindow(WindowRef window);
Boolean IsPlatformDialog(WindowRef window);
void MakeFloating(WindowRef window);

// The platform's front non-floating window; with none, the dummy window while the application
// is in front, else the front window of any class, else the dummy window.
WindowRef FrontLayerWindow();
// From FrontLayerWindow down the list, the first visible window that is neither floating, nor
// modal, nor a platform dialog; null when there is none.
WindowRef FrontDocumentWindow();
// The last visible window of the list from FrontLayerWindow.
WindowRef LastDocumentWindow();
// The last of the run of floating or modal windows at the front of the list: the window behind
// which a newly selected document window goes. Null when the front window is of neither kind.
WindowRef LastFrontLayerWindow();

void HiliteFloatingWindows(Boolean active);
void HiliteDocumentWindows(Boolean hilite);

void ShowWindowLayered(WindowRef window);
void HideWindowLayered(WindowRef window);
void SelectWindowLayered(WindowRef window);
void DragWindowLayered(WindowRef window, Point start, const Rect& bounds);

// From FrontLayerWindow down, the first window that is not a platform dialog whose object has
// this fWindowKind; null when none.
TWindow* FindWindowObject(SInt16 windowKind);
// Moves the window's content by (dh, dv) without bringing it forward.
void MoveWindowBy(WindowRef window, SInt16 dh, SInt16 dv);
Boolean IsMouseInGrowBox();
