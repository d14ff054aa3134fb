/*
 * Every call answers a constant: no menu choice, no contextual click and noErr, while highlighting
 * and redrawing do nothing.
 */
#include "application/PendingToolboxCalls.h"

#include "platform/Errors.h"

SInt32 CallMenuSelect(Point)
{
    return 0;
}

SInt32 CallMenuKey(SInt16)
{
    return 0;
}

void CallHiliteMenu(SInt16)
{
}

void CallDrawMenuBar()
{
}

Boolean CallIsShowContextualMenuClick(const EventRecord&)
{
    return false;
}

OSErr CallInitContextualMenus()
{
    return noErr;
}
