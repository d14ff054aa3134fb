/*
 * Keeps the Window menu in step with a TWindowObjectArray of windows. AddWindow and RemoveWindow
 * change the list, and they enable or disable the whole menu when it goes from empty to non-empty
 * or back. Rebuild rewrites the items after the fixed ones from the list, and ChooseItem maps a
 * menu item back to a list position. Init creates the list; the methods that change or read it
 * return early while it is missing.
 */
#include "menus/TWindowMenu.h"

#include "errors/CheckError.h"
#include "menus/TMenuBar.h"
#include "platform/Memory.h"
#include "platform/Menus.h"
#include "windows/TWindow.h"
#include "windows/TWindowObjectArray.h"

namespace {

// The menu is found through the menu bar object when there is one, so that a Window menu
// among its submenus works the same; otherwise in the platform's bar.
MenuRef FindMenu(SInt16 id)
{
    if (gMenuBar)
        if (MenuRef menu = gMenuBar->MenuOf(id))
            return menu;
    return GetMenuHandle(MenuID(id));
}

} // namespace

void TWindowMenu::Init(SInt16 menuID, UInt16 fixedItems)
{
    fMenuID = menuID;
    fFixedItems = fixedItems;
    fWindows = new TWindowObjectArray;
    CheckError(MemError());
    if (fWindows)
        fWindows->Init();
    InitObject();
}

void TWindowMenu::Free()
{
    if (fWindows) {
        fWindows->Free();   // the array does not own the windows
        fWindows = nullptr;
    }
    TObject::Free();
}

Boolean TWindowMenu::IsValid() const
{
    return TObject::IsValid() && fWindows;
}

void TWindowMenu::AddWindow(TWindow* window)
{
    if (!fWindows || !window)
        return;
    // Only the change from no windows to one touches the menu. Item 0 stands for the whole menu,
    // and the bar is redrawn so its title shows the new state.
    if (fWindows->Count() == 0) {
        if (MenuRef menu = FindMenu(fMenuID))
            EnableMenuItem(menu, 0);
        DrawMenuBar();
    }
    fWindows->AddWindowObject(window);
}

void TWindowMenu::RemoveWindow(TWindow* window)
{
    if (!fWindows || fWindows->Count() == 0)
        return;
    fWindows->RemoveWindowObject(window);
    if (fWindows->Count() == 0) {
        if (MenuRef menu = FindMenu(fMenuID))
            DisableMenuItem(menu, 0);
        DrawMenuBar();
    }
}

void TWindowMenu::Rebuild()
{
    MenuRef menu = FindMenu(fMenuID);
    if (!menu || !fWindows)
        return;
    // Deletes from the bottom up so the item numbers still to delete stay valid: with 3 fixed
    // items and 5 items in all, items 5 and then 4 go.
    for (UInt16 item = CountMenuItems(menu); item > fFixedItems; --item)
        DeleteMenuItem(menu, item);
    for (UInt32 i = 0; i < fWindows->Count(); ++i) {
        Str255 title;
        fWindows->GetWindowObject(i)->GetTitle(title);
        AppendMenuItemText(menu, title);
    }
}

void TWindowMenu::ChooseItem(SInt16 item)
{
    if (!fWindows || item <= SInt16(fFixedItems))
        return;
    // Menu items are 1-based and windows follow the fixed items: with 2 fixed items, item 3 gives
    // index 0 and item 5 gives index 2.
    const UInt32 index = UInt32(item - fFixedItems - 1);
    if (index < fWindows->Count())
        fWindows->GetWindowObject(index)->Select();
}

void TWindowMenu::SelectAllWindows()
{
    if (!fWindows)
        return;
    for (UInt32 i = 0; i < fWindows->Count(); ++i)
        fWindows->GetWindowObject(i)->Select();
}

void TWindowMenu::SelectAllWindowsReversed()
{
    if (!fWindows)
        return;
    for (UInt32 i = fWindows->Count(); i > 0; --i)
        fWindows->GetWindowObject(i - 1)->Select();
}
