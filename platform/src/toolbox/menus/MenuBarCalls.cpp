// The menu bar calls: inserting and removing menus, drawing the bar, highlighting, following a
// click in the bar (MenuSelect) and finding command keys (MenuKey).
#include "platform/Menus.h"

#include "toolbox/menus/MenuBar.h"
#include "toolbox/menus/MenuBarWidget.h"
#include "toolbox/menus/MenuBuilder.h"
#include "toolbox/menus/MenuRecord.h"
#include "toolbox/menus/TrayMenu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>

#include <cctype>

using namespace toolbox;

namespace toolbox {

// A click posted from elsewhere is tested first, so it counts as in the bar even where no window
// shows a bar; At gets null because only whether a bar lies there matters.
bool MenuBarContains(Point global)
{
    return MenuBar::Shared().IsPendingElsewhere(global) || MenuBarWidget::At(global, nullptr);
}

} // namespace toolbox

namespace {

bool HasWidgets()
{
    // The cast fails when the application object has no widgets, and then no QMenu may be shown.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// The tray icon's menu: every menu of the bar as a submenu, opened where the mouse is.
SInt32 OpenAllMenus()
{
    // With no menus there is nothing to list, so the tray click gives 0.
    if (!HasWidgets() || MenuBar::Shared().Menus().empty())
        return 0;
    QMenu qmenu;
    TrayMenu::FillAll(qmenu);
    // exec gives null when the menu is dismissed, and Resolve turns that into 0.
    return MenuBuilder::Resolve(qmenu.exec(QCursor::pos()));
}

SInt32 Finish(SInt32 choice)
{
    // The choice's high 16 bits name the menu to highlight: 0x00800003 highlights menu 128, and a
    // 0 choice clears the highlight.
    HiliteMenu(choice ? MenuID(choice >> 16) : 0);
    return choice;
}

} // namespace

void InsertMenu(MenuRef theMenu, MenuID beforeID)
{
    MenuBar::Shared().Insert(theMenu, beforeID);
    TrayMenu::Update();
}

void DeleteMenu(MenuID menuID)
{
    MenuBar::Shared().Remove(menuID);
}

void ClearMenuBar()
{
    MenuBar::Shared().Clear();
}

MenuRef GetMenuHandle(MenuID menuID)
{
    return MenuBar::Shared().Find(menuID);
}

void DrawMenuBar()
{
    MenuBar::Shared().Draw();
    TrayMenu::Update();
}

void InvalMenuBar()
{
    DrawMenuBar();
}

void HiliteMenu(MenuID menuID)
{
    // An id that Find does not know becomes 0, so the highlight never names a menu absent from the
    // shared lists.
    MenuBar::Shared().SetHilited(MenuBar::Shared().Find(menuID) ? menuID : 0);
}

MenuID GetMenuHilite()
{
    return MenuBar::Shared().Hilited();
}

SInt32 MenuSelect(Point startPt)
{
    SInt32 choice = 0;
    // The pending click is taken only when startPt is where it was posted; any other point gives
    // None and goes on to the widget lookup.
    switch (MenuBar::Shared().TakeElsewhere(startPt, &choice)) {
    case MenuBar::ClickSource::Choice:
        // A posted choice is validated again here because its item may have been disabled since it
        // was posted: 0x00810002 is checked as menu 129, item 2.
        return Finish(MenuBar::Shared().Validated(MenuID(choice >> 16), MenuItemIndex(choice)));
    case MenuBar::ClickSource::Tray:
        return Finish(OpenAllMenus());
    default:
        break;
    }
    QAction* title = nullptr;
    MenuBarWidget* bar = MenuBarWidget::At(startPt, &title);
    // A press outside any title, or on a disabled title, gives 0 without redrawing.
    if (!bar || !title || !title->isEnabled())
        return 0;
    // The caller has updated its menus: show them as they are now.
    MenuBar::Shared().Draw();
    // Draw rebuilds every title action, so the title is looked up again at the same point; if
    // nothing lies there now, the result is 0.
    MenuBarWidget::At(startPt, &title);
    if (!title)
        return 0;
    return Finish(bar->Open(title));
}

SInt32 MenuKey(CharParameter ch)
{
    const UInt8 key = UInt8(ch);
    // A command key set on an item wins over the platform's Preferences and Quit keys.
    const SInt32 choice = MenuBar::Shared().FindKey(key);
    if (choice)
        return Finish(choice);
    const MenuBar& bar = MenuBar::Shared();
    // With an empty bar the platform keys do nothing.
    if (bar.Menus().empty())
        return 0;
    // Both commands reach the application as high-level events, so MenuKey still gives 0; ','
    // counts only while Preferences is enabled, and 'q' counts in either case.
    if (key == ',' && bar.PreferencesEnabled())
        SendMenuCommandEvent(kHICommandPreferences);
    else if (std::tolower(key) == 'q')
        SendMenuCommandEvent(kHICommandQuit);
    return 0;
}

void EnableMenuCommand(MenuRef, MenuCommand inCommandID)
{
    if (inCommandID == kHICommandPreferences)
        MenuBar::Shared().SetPreferencesEnabled(true);
}

void DisableMenuCommand(MenuRef, MenuCommand inCommandID)
{
    if (inCommandID == kHICommandPreferences)
        MenuBar::Shared().SetPreferencesEnabled(false);
}

Boolean IsMenuCommandEnabled(MenuRef, MenuCommand inCommandID)
{
    if (inCommandID == kHICommandPreferences)
        return MenuBar::Shared().PreferencesEnabled();
    // Quit is always enabled; commands other than Preferences and Quit are reported as disabled.
    return inCommandID == kHICommandQuit;
}
