// The application's menu bar object: it owns the application's menus, answers the event loop's
// menu choices and command keys, and the window layering disables and re-enables its menus
// around modal windows.
//
// The menus of ids 128, 129, ... live in fMenus (entry i is menu 128 + i), the hierarchical
// menus of ids 200, 201, ... in fSubMenus (entry i is menu 200 + i). Every operation that takes
// a menu id finds the menu there; item 0 stands for the whole menu. The library's UpdateMenus,
// DoCommand and InstallMenus do nothing: the application's menu bar implements its commands
// and adds its own menus there.
#pragma once

#include "objects/TObject.h"
#include "platform/Menus.h"

class TMenuBar : public TObject {
public:
    static constexpr MenuID kFirstMenuID = 128;
    static constexpr MenuID kFirstSubMenuID = 200;
    static constexpr MenuID kVersionMenuID = 250;

    void Free() override;
    Boolean IsValid() const override;
    // Makes the two lists, adds menus 128 to 130, enables the Preferences command, runs
    // InstallMenus and draws the bar.
    virtual void Init();
    // Brings every item's enabled state and mark up to date before a menu opens or a command
    // key is looked up.
    virtual void UpdateMenus();
    // Carries out the command of (menu, item); (0, 0) when a command key matched no item.
    virtual void DoCommand(SInt16 menu, SInt16 item);
    virtual void EnableItem(SInt16 menu, SInt16 item);
    virtual void DisableItem(SInt16 menu, SInt16 item);
    // Items 1 to the item count.
    virtual void EnableAllItems(SInt16 menu);
    virtual void DisableAllItems(SInt16 menu);
    // Every menu after the first as a whole, and item 1 of the first menu; then redraws.
    virtual void EnableMenus();
    virtual void DisableMenus();
    virtual void SetItemText(SInt16 menu, SInt16 item, ConstStr255Param text);
    virtual void GetItemText(SInt16 menu, SInt16 item, Str255 text);
    virtual void SetItemCommandKey(SInt16 menu, SInt16 item, CharParameter key);
    virtual void SetItemMark(SInt16 menu, SInt16 item, CharParameter mark);
    virtual void CheckItem(SInt16 menu, SInt16 item, Boolean checked);
    virtual void UncheckAllItems(SInt16 menu);
    // With literal set the text is the item's text as it stands; otherwise the menu
    // metacharacters in it apply.
    virtual void AppendItem(SInt16 menu, ConstStr255Param text, Boolean literal);
    virtual void DeleteItem(SInt16 menu, SInt16 item);
    virtual SInt16 CountItems(SInt16 menu);
    // A disabled menu titled with the version string, shown only for builds that are not
    // final releases.
    virtual void ShowVersionMenu();
    virtual void HideVersionMenu();
    // Loads the 'MENU' resource and puts it at the end of the bar (AddSubMenu: in the list of
    // hierarchical menus).
    virtual void AddMenu(SInt16 id);
    virtual void AddSubMenu(SInt16 id);
    // Takes the menu out of the bar and disposes of it. Menus are removed in the reverse order
    // of adding; the list keeps the entries of menus still installed.
    virtual void RemoveMenu(SInt16 id);
    virtual void RemoveSubMenu(SInt16 id);
    // Where subclasses add their own menus; nothing in the library.
    virtual void InstallMenus();

    // The menu with this id in the lists (ids above 199 among the submenus); null when there
    // is none.
    MenuRef MenuOf(SInt16 id) const;
    // Number of entries of each list.
    SInt16 MenuCount() const;
    SInt16 SubMenuCount() const;

    Handle fMenus = nullptr;
    Handle fSubMenus = nullptr;

private:
    void AddTo(Handle& list, SInt16 id, SInt16 firstID, MenuID beforeID);
    void RemoveFrom(Handle list, SInt16 id, SInt16 firstID);
    void SetMenusEnabled(Boolean enabled);
};

// The application's one menu bar; null until the application makes it.
extern TMenuBar* gMenuBar;
