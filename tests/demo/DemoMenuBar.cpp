/*
 * Fills the Demo menu and keeps menu items in step with the window: UpdateMenus enables and checks
 * items from its state, and DoCommand reports each command before acting.
 */
#include "DemoMenuBar.h"

#include "DemoReport.h"
#include "DemoWindow.h"

#include <string>

void DemoMenuBar::InstallMenus()
{
    AddMenu(kDemoMenu);
}

void DemoMenuBar::SetItemEnabled(SInt16 menu, SInt16 item, bool enabled)
{
    if (enabled)
        EnableItem(menu, item);
    else
        DisableItem(menu, item);
}

void DemoMenuBar::UpdateMenus()
{
    const bool rowSelected = fWindow && fWindow->HasSelectedRow();
    const bool textSelected = fWindow && fWindow->HasSelectedText();
    SetItemEnabled(kListMenu, kRemoveRow, rowSelected);
    for (SInt16 item : {kCut, kCopy, kClear})
        SetItemEnabled(kEditMenu, item, textSelected);
    // The check mark is set again here, so it follows fChecked whenever the menus are refreshed.
    CheckItem(kDemoMenu, kChecked, fChecked);
}

void DemoMenuBar::DoCommand(SInt16 menu, SInt16 item)
{
    // (0, 0): a command key that names no item.
    if (menu == 0)
        return;
    demo::Report("command " + std::to_string(menu) + " " + std::to_string(item));
    if (menu == kDemoMenu && item == kChecked) {
        fChecked = !fChecked;
        CheckItem(kDemoMenu, kChecked, fChecked);
        demo::Report(fChecked ? "Checked on" : "Checked off");
        return;
    }
    // Without a window, List and Edit commands are reported but do nothing.
    if (!fWindow)
        return;
    if (menu == kListMenu && item == kAddRow)
        fWindow->AddRow();
    else if (menu == kListMenu && item == kRemoveRow)
        fWindow->RemoveSelectedRow();
    else if (menu == kEditMenu)
        fWindow->DoEditCommand(item);
}
