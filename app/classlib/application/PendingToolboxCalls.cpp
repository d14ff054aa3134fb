#include "application/PendingToolboxCalls.h"

#include "platform/Menus.h"

SInt32 CallMenuSelect(Point where)
{
    return MenuSelect(where);
}

SInt32 CallMenuKey(SInt16 character)
{
    return MenuKey(CharParameter(character));
}

void CallHiliteMenu(SInt16 menu)
{
    HiliteMenu(MenuID(menu));
}

void CallDrawMenuBar()
{
    DrawMenuBar();
}

Boolean CallIsShowContextualMenuClick(const EventRecord& event)
{
    return IsShowContextualMenuClick(&event);
}

OSErr CallInitContextualMenus()
{
    return OSErr(InitContextualMenus());
}
