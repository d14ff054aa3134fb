// Calls of toolbox managers that the platform layer does not offer yet: the menu bar's
// selection and command keys and contextual-menu clicks. Until they exist these answer as a
// desktop without a menu bar would: no menu choice, no command key, no contextual click.
#pragma once

#include "platform/Events.h"

// (menu id << 16) | item chosen in the menu bar after a click at `where`, 0 for none.
SInt32 CallMenuSelect(Point where);
// (menu id << 16) | item whose command key is `character`, 0 for none.
SInt32 CallMenuKey(SInt16 character);
void CallHiliteMenu(SInt16 menu);
void CallDrawMenuBar();
// Whether the mouse-down asks for a contextual menu.
Boolean CallIsShowContextualMenuClick(const EventRecord& event);
OSErr CallInitContextualMenus();
