/*
 * Test helpers that act on menus as a user would: a posted menu-bar choice, a tray activation, and
 * the Qt menu bar found inside a live window.
 */
#include "platform/MenuTesting.h"

#include "toolbox/menus/MenuBar.h"
#include "toolbox/menus/TrayMenu.h"
#include "toolbox/windows/WindowRecord.h"
#include "toolbox/windows/WindowWidget.h"

#include <QMenuBar>

namespace toolbox::testing {

void PostMenuBarChoice(MenuID menuID, MenuItemIndex item)
{
    // The choice puts the menu ID in the high 16 bits and the item in the low ones, so menu 128,
    // item 3 gives 0x00800003.
    MenuBar::Shared().PostElsewhereClick(
        MenuBar::ClickSource::Choice, (SInt32(menuID) << 16) | item);
}

void ActivateTrayIcon()
{
    TrayMenu::Activate();
}

QMenuBar* WindowMenuBar(WindowRef window)
{
    if (!WindowRecord::IsLive(window) || !window->fWidget)
        return nullptr;
    return window->fWidget->findChild<QMenuBar*>();
}

} // namespace toolbox::testing
