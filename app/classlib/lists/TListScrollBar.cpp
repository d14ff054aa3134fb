/*
 * Binds a TScrollBar object to a scroll bar control that a list owns, recording the object as the
 * control's reference. Moving the bar makes the list scroll to the bar's values, and freeing
 * unbinds the object without disposing of the control.
 */
#include "lists/TListScrollBar.h"

#include "lists/TList.h"
#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"
#include "windows/TWindow.h"

void TListScrollBar::InitWithControl(ControlRef control, TWindow* window, TList* list)
{
    InitObject();
    fControlRef = control;
    fWindow = window;
    fList = list;
    if (control)
        SetControlReference(control, this);
    if (window) {
        CGrafPtr port = GetWindowPort(window->fWindowRef);
        fFont = GetPortTextFont(port);
        fSize = GetPortTextSize(port);
    }
}

Boolean TListScrollBar::IsValid() const
{
    return false;
}

void TListScrollBar::Hit()
{
    if (fList)
        fList->SyncScroll();
}

void TListScrollBar::Free()
{
    // The control belongs to the list, which disposes of it.
    if (fControlRef && IsValidControlHandle(fControlRef))
        SetControlReference(fControlRef, nullptr);
    // Cleared before the base class frees, so the object no longer holds the list's control.
    fControlRef = nullptr;
    TScrollBar::Free();
}
