/*
 * The Window menu tests whether its list is empty before each addition and after each removal. As
 * a result, the set options menu changes state only at the first addition and the last removal,
 * and the menu bar is redrawn after every change.
 */
#include "menus/TMirrorlaneWindowMenu.h"

#include "menus/TMenuBar.h"
#include "menus/TMirrorlaneMenuBar.h"
#include "platform/Menus.h"
#include "windows/TWindowObjectArray.h"

void TMirrorlaneWindowMenu::AddWindow(TWindow* window)
{
    const Boolean wasEmpty = !fWindows || fWindows->Count() == 0;
    if (wasEmpty && gMenuBar)
        gMenuBar->EnableItem(kSetOptionsMenuId, 0);
    TWindowMenu::AddWindow(window);
    DrawMenuBar();
}

void TMirrorlaneWindowMenu::RemoveWindow(TWindow* window)
{
    TWindowMenu::RemoveWindow(window);
    if ((!fWindows || fWindows->Count() == 0) && gMenuBar)
        gMenuBar->DisableItem(kSetOptionsMenuId, 0);
    DrawMenuBar();
}
