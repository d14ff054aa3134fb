/*
 * Shows one-button modal dialogs from resources, placed on the main screen below the menu bar.
 * ShowOKDialog saves the port, then builds, places and shows the dialog. It then clears the busy
 * cursor and loops in ModalDialog until the OK item is hit. Finally it hides and disposes of the
 * dialog and restores the port.
 */
#include "drawing/InfoDialogs.h"

#include "errors/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/QuickDraw.h"
#include "platform/Windows.h"

namespace {

// Centred across the main screen, its top at one third of the space left below it.
void PlaceAtOneThird(WindowRef window)
{
    GDHandle device = GetMainDevice();
    if (!device)
        return;
    const Rect screen = (**device).gdRect;
    Rect frame;
    GetWindowPortBounds(window, &frame);
    const SInt16 width = SInt16(frame.right - frame.left);
    const SInt16 height = SInt16(frame.bottom - frame.top);
    const SInt16 menuBar = GetMBarHeight();
    const SInt16 left = SInt16(screen.left + (screen.right - screen.left - width) / 2);
    // For a screen 640 wide and 480 high, a menu bar of 20 and a 300 by 200 window, left is
    // (640-300)/2 = 170 and top is 20 + (480-20-200)/3 = 106.
    const SInt16 top = SInt16(screen.top + menuBar
        + (screen.bottom - screen.top - menuBar - height) / 3);
    MoveWindow(window, left, top, false);
}

} // namespace

SInt16 ShowOKDialog(SInt16 dialogId)
{
    GrafPtr savedPort;
    GetPort(&savedPort);
    DialogRef dialog = GetNewDialog(dialogId, nullptr, kFirstWindowOfClass);
    if (!dialog)
        return 0;
    WindowRef window = GetDialogWindow(dialog);
    PlaceAtOneThird(window);
    ShowWindow(window);
    SelectWindow(window);
    StopBusyCursor();
    DialogItemIndex item = 0;
    do {
        ModalDialog(nullptr, &item);
    } while (item != kStdOkItemIndex);
    HideWindow(window);
    DisposeDialog(dialog);
    // Puts back the caller's port, which was saved before the dialog was made.
    SetPort(savedPort);
    return item;
}

void ShowInfoDialog()
{
    ShowOKDialog(kInfoDialogId);
}

void ShowMessageDialog()
{
    ShowOKDialog(kMessageDialogId);
}
