// Contextual menus: a right click (posted as a control-click) shows a pop-up menu at the click.
#include "platform/Errors.h"
#include "platform/Events.h"
#include "platform/Menus.h"

OSStatus InitContextualMenus()
{
    // Needs no setup.
    return noErr;
}

Boolean IsShowContextualMenuClick(const EventRecord* inEvent)
{
    // A null record is not a contextual click.
    return inEvent && inEvent->what == mouseDown && (inEvent->modifiers & controlKey);
}

OSStatus ContextualMenuSelect(MenuRef inMenu, Point inGlobalLocation, Boolean, UInt32,
    ConstStr255Param, const AEDesc*, UInt32* outUserSelectionType, MenuID* outMenuID,
    MenuItemIndex* outMenuItem)
{
    // Set before validation, so every failure reports that nothing was selected.
    if (outUserSelectionType)
        *outUserSelectionType = kCMNothingSelected;
    if (!IsValidMenu(inMenu))
        return paramErr;
    // The result packs the menu ID into the high 16 bits and the item into the low 16; note the
    // vertical coordinate is passed first. The help-type, help-string and descriptor arguments are
    // unused.
    const SInt32 choice = PopUpMenuSelect(inMenu, inGlobalLocation.v, inGlobalLocation.h, 0);
    // 0 means the user chose nothing, reported as userCanceledErr.
    if (choice == 0)
        return userCanceledErr;
    if (outUserSelectionType)
        *outUserSelectionType = kCMMenuItemSelected;
    if (outMenuID)
        *outMenuID = MenuID(choice >> 16);
    if (outMenuItem)
        *outMenuItem = MenuItemIndex(choice & 0xFFFF);
    return noErr;
}
