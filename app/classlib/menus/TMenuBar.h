// The application's menu bar object: the event loop hands it menu choices and command keys,
// and the window layering disables and re-enables its menus around modal windows.
//
// This holds only the operations that the event loop and the windows call. The base class does
// nothing in each of them; the application's menu bar replaces them.
#pragma once

#include "objects/TObject.h"

class TMenuBar : public TObject {
public:
    virtual void Init();
    // Brings every item's enabled state and mark up to date before a menu opens or a command
    // key is looked up.
    virtual void UpdateMenus();
    // Carries out the command of (menu, item); (0, 0) when a command key matched no item.
    virtual void DoCommand(SInt16 menu, SInt16 item);
    // Item 0 stands for the whole menu.
    virtual void EnableItem(SInt16 menu, SInt16 item);
    virtual void DisableItem(SInt16 menu, SInt16 item);
    // Every menu after the first, and item 1 of the first menu.
    virtual void EnableMenus();
    virtual void DisableMenus();
};

// The application's one menu bar; null until the application makes it.
extern TMenuBar* gMenuBar;
