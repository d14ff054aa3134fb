// The menu bar's contents: the menus of the bar in order, the list of submenus, the highlighted
// title, the platform's own commands of the application menu, and the click that the next
// MenuSelect answers. The Qt widgets that show the bar (MenuBarWidget in each document window,
// TrayMenu) read it when the bar is drawn.
#pragma once

#include "platform/Menus.h"

#include <QPoint>

#include <functional>
#include <optional>
#include <vector>

namespace toolbox {

class MenuBar {
public:
    // Where a menu bar click came from when it was not a click on a window's title.
    enum class ClickSource { None, Title, Tray, Choice };

    static MenuBar& Shared();

    void Insert(MenuRef menu, MenuID beforeID);
    void Remove(MenuID id);
    void Clear();
    // Drops a menu that is being disposed of from both lists.
    void Forget(MenuRef menu);
    MenuRef Find(MenuID id) const;
    const std::vector<MenuRef>& Menus() const { return fMenus; }
    bool IsInBar(MenuRef menu) const;

    void SetHilited(MenuID id) { fHilited = id; }
    MenuID Hilited() const { return fHilited; }

    // The platform's Preferences item of the application menu.
    bool PreferencesEnabled() const { return fPreferencesEnabled; }
    void SetPreferencesEnabled(bool enabled) { fPreferencesEnabled = enabled; }

    // The item with this command key in the bar's menus and the submenus, or 0.
    SInt32 FindKey(UInt8 ch) const;
    // (menu id << 16) | item when the item exists, is not a separator and it and its menu are
    // enabled; 0 otherwise.
    SInt32 Validated(MenuID id, MenuItemIndex item) const;

    // A click in the menu bar that does not come from a title (the tray icon, a test): it is
    // posted as a mouse-down at ElsewherePoint(), which FindWindow reports as inMenuBar and
    // MenuSelect answers from here.
    void PostElsewhereClick(ClickSource source, SInt32 choice);
    static Point ElsewherePoint();
    bool IsPendingElsewhere(Point where) const;
    // Takes the pending click (None when there is none at that point).
    ClickSource TakeElsewhere(Point where, SInt32* choice);

    // Called by DrawMenuBar and InvalMenuBar.
    void Draw();
    // Widgets showing the bar register a redraw function for Draw to call.
    using Redraw = std::function<void()>;
    int AddView(Redraw redraw);
    void RemoveView(int token);

private:
    std::vector<MenuRef> fMenus;
    std::vector<MenuRef> fSubmenus;
    MenuID fHilited = 0;
    bool fPreferencesEnabled = false;
    ClickSource fPending = ClickSource::None;
    SInt32 fPendingChoice = 0;
    std::vector<std::pair<int, Redraw>> fViews;
    int fNextToken = 1;
};

// Whether a global point lies in the menu bar: on a title bar shown in a window, or where a
// menu bar click from elsewhere was posted.
bool MenuBarContains(Point global);

// Runs the handler installed with SetHelpMenuHandler.
void OpenHelp();

// Sends the application the Apple event of one of the platform's menu commands as a
// high-level event (message: the event class, where: the event id).
void SendMenuCommandEvent(MenuCommand command);

} // namespace toolbox
