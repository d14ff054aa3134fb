/*
 * Wraps pop-up menu controls. After every change to the item list, FitMaximum sets the control's
 * maximum to the menu's item count, so each item can be chosen and none past the end. The free
 * functions do the same for pop-up controls that have no TPopUpMenu object.
 */
#include "controls/TPopUpMenu.h"

#include "errors/CheckError.h"
#include "platform/Menus.h"
#include "platform/Resources.h"

namespace {

void FitMaximum(ControlRef control, MenuRef menu)
{
    if (control && menu)
        SetControlMaximum(control, SInt16(CountMenuItems(menu)));
}

} // namespace

Boolean TPopUpMenu::Click(Point local)
{
    if (!fControlRef)
        return false;
    UseFont();
    // The control's default tracking shows the menu. Hit runs only when an item is chosen.
    if (TrackControl(fControlRef, local, kControlActionUseDefault) == kControlNoPart)
        return false;
    Hit();
    return true;
}

MenuRef TPopUpMenu::GetMenu()
{
    return fControlRef ? GetControlPopupMenuHandle(fControlRef) : nullptr;
}

void TPopUpMenu::AppendResourceItems(ResType type)
{
    MenuRef menu = GetMenu();
    if (!menu)
        return;
    AppendResMenu(menu, type);
    // Resource errors from AppendResMenu are reported before the maximum is refitted.
    CheckResult(ResError());
    FitMaximum(fControlRef, menu);
}

void TPopUpMenu::AppendItem(ConstStr255Param text)
{
    MenuRef menu = GetMenu();
    if (!menu)
        return;
    AppendMenu(menu, text);
    FitMaximum(fControlRef, menu);
}

void AppendPopupItem(ControlRef control, ConstStr255Param text)
{
    MenuRef menu = control ? GetControlPopupMenuHandle(control) : nullptr;
    if (!menu)
        return;
    AppendMenu(menu, text);
    FitMaximum(control, menu);
}

void DeletePopupItem(ControlRef control, SInt16 item)
{
    MenuRef menu = control ? GetControlPopupMenuHandle(control) : nullptr;
    if (!menu)
        return;
    // item counts from 1, as in the menu.
    DeleteMenuItem(menu, MenuItemIndex(item));
    FitMaximum(control, menu);
}

void EnablePopupItem(ControlRef control, SInt16 item)
{
    if (MenuRef menu = control ? GetControlPopupMenuHandle(control) : nullptr)
        EnableMenuItem(menu, MenuItemIndex(item));
}

void DisablePopupItem(ControlRef control, SInt16 item)
{
    if (MenuRef menu = control ? GetControlPopupMenuHandle(control) : nullptr)
        DisableMenuItem(menu, MenuItemIndex(item));
}
