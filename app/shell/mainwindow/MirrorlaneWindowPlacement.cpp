// TMirrorlaneWindow: where the window opens, and the place a backup-set document keeps for it.
#include "mainwindow/TMirrorlaneWindow.h"

#include "platform/Errors.h"
#include "platform/Events.h"
#include "platform/QuickDraw.h"
#include "windows/Screens.h"

void TMirrorlaneWindow::CentreWindow()
{
    Point mouse{};
    GetGlobalMouse(&mouse);
    GDHandle screen = ScreenAt(mouse);
    if (!screen)
        screen = GetMainDevice();
    const Rect area = (**screen).gdRect;
    Rect port{};
    GetWindowPortBounds(fWindowRef, &port);
    const SInt16 width = SInt16(port.right - port.left);
    const SInt16 height = SInt16(port.bottom - port.top);
    MoveWindow(fWindowRef, SInt16(area.left + (area.right - area.left - width) / 2),
        SInt16(area.top + (area.bottom - area.top - height) / 2), false);
}

Boolean TMirrorlaneWindow::GetWindowBounds(Rect& bounds)
{
    return fWindowRef && ::GetWindowBounds(fWindowRef, kWindowContentRgn, &bounds) == noErr;
}

void TMirrorlaneWindow::PlaceWindow(const Rect& bounds)
{
    if (!fWindowRef)
        return;
    // A place recorded for these screens can still lie off all of them (a record written by
    // hand, or a window dragged away before the save): such a window could never be reached.
    if (!ScreenOfRect(bounds)) {
        CentreWindow();
        return;
    }
    MoveWindow(fWindowRef, bounds.left, bounds.top, false);
    UInt32 features = 0;
    if (GetWindowFeatures(fWindowRef, &features) == noErr && (features & kWindowCanGrow) != 0)
        SizeWindow(fWindowRef, SInt16(bounds.right - bounds.left), SInt16(bounds.bottom - bounds.top), true);
}
