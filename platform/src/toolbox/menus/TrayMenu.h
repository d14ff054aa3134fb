// The tray icon that keeps the menu bar's commands in reach while no window is open. Activating
// the icon is a click in the menu bar: it is posted as a mouse-down that FindWindow reports as
// inMenuBar, so that the caller updates its menus, and MenuSelect then shows every menu of the
// bar as a submenu where the mouse is. The icon exists only where the desktop has a tray.
#pragma once

class QMenu;

namespace toolbox {

class TrayMenu {
public:
    // Shows the icon once the bar has menus (when the desktop has a tray).
    static void Update();
    // Every menu of the bar as a submenu under its title.
    static void FillAll(QMenu& qmenu);
    // What activating the icon does.
    static void Activate();
};

} // namespace toolbox
