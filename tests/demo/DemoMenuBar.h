// The demonstration's menu bar: the application menu, List, Edit and Demo menus read from the
// program's 'MENU' resources. Every command is reported ("command MENU ITEM") before it acts
// on the class-library window; items are enabled by what that window holds when a menu opens
// or a command key is looked up.
#pragma once

#include "menus/TMenuBar.h"

class DemoWindow;

class DemoMenuBar : public TMenuBar {
public:
    enum : SInt16 { kApplicationMenu = 128, kListMenu = 129, kEditMenu = 130, kDemoMenu = 131 };
    enum : SInt16 { kAddRow = 1, kRemoveRow = 2 };
    enum : SInt16 { kCut = 1, kCopy = 2, kPaste = 3, kClear = 4, kSelectAll = 6 };
    enum : SInt16 { kChecked = 1 };

    void InstallMenus() override;
    void UpdateMenus() override;
    void DoCommand(SInt16 menu, SInt16 item) override;

    // The window the commands act on (null: the commands are only reported).
    void SetWindow(DemoWindow* window) { fWindow = window; }

private:
    void SetItemEnabled(SInt16 menu, SInt16 item, bool enabled);

    DemoWindow* fWindow = nullptr;
    Boolean fChecked = false;
};
