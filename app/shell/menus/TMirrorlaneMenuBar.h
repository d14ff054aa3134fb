// The application's menu bar: the application, File and Edit menus of the library, the set
// options menu (131) with its alias submenu (200), the Window menu (132), the system's Help menu,
// and the commands of every item, including the backup-set window's contextual menu (150).
#pragma once

#include "menus/TMenuBar.h"

class TMirrorlaneWindowMenu;
class TWindow;

class TMirrorlaneMenuBar : public TMenuBar {
public:
    void Free() override;
    void UpdateMenus() override;
    void DoCommand(SInt16 menu, SInt16 item) override;
    void EnableMenus() override;
    void InstallMenus() override;

    TMirrorlaneWindowMenu* fWindowMenu = nullptr;

private:
    void DoApplicationCommand(SInt16 item);
    void DoFileCommand(SInt16 item);
    void DoSetOptionsCommand(SInt16 item);
    void DoAliasCommand(SInt16 item);
    void DoContextualCommand(SInt16 item);
    void DoHelpCommand(SInt16 item);
    void UpdateSetMarks();
};

enum : SInt16 {
    kApplicationMenuId = 128,
    kFileMenuId = 129,
    kEditMenuId = 130,
    kSetOptionsMenuId = 131,
    kSetContextualMenuId = 150,
    kAliasMenuId = 200,
    kHelpAddressesListId = 136,
    kHelpItemsListId = 137,
};

// The Window menu object of the menu bar; null before the menu bar is made.
TMirrorlaneWindowMenu* WindowMenu();

// Makes the menu bar at start-up (gMenuBar) and frees it at the end.
void InitMirrorlaneMenuBar();
void FreeMirrorlaneMenuBar();

// Runs every set of the Window menu in list order, stopping after the first that fails.
void BackUpAllOpenSets();
// Closes every backup-set window, front first, asking to save each; stops at a refusal.
void CloseAllSets();
// Saves every open set, in the Window menu's order.
void SaveAllSets();
