// Hooks for tests and the demonstration program: choosing from the menu bar without a person,
// and finding the menu bar a window shows.
#pragma once

#include "platform/Menus.h"
#include "platform/Windows.h"

class QMenuBar;

namespace toolbox::testing {

// Posts a mouse-down in the menu bar (FindWindow answers inMenuBar) for which the next
// MenuSelect returns this item as if it had been chosen: (menu id << 16) | item when the item
// is enabled after the caller updated its menus, else 0.
void PostMenuBarChoice(MenuID menuID, MenuItemIndex item);
// Does what activating the tray icon does (the tray is not there on every desktop).
void ActivateTrayIcon();
// The Qt menu bar shown in the window (null when it has no Qt window).
QMenuBar* WindowMenuBar(WindowRef window);

} // namespace toolbox::testing
