// The menus of the menu tests: the application menu 128, File 129, Edit 130, a Window menu 131
// with two fixed items and a submenu 200, on top of the window tests' resources.
#pragma once

#include "../support/WindowFixtures.h"

#include "menus/TMenuBar.h"

#include <string>
#include <vector>

namespace classlibtest {

inline std::vector<ResourceSpec> MenuTestResources()
{
    using toolboxtest::MenuRecordBytes;
    std::vector<ResourceSpec> r = WindowTestResources();
    r.push_back({FOUR_CHAR("MENU"), 128,
        MenuRecordBytes(128, "\x14", {{"About"}, {"Help", false}, {"Tips"}})});
    r.push_back({FOUR_CHAR("MENU"), 129,
        MenuRecordBytes(129, "File", {{"New"}, {"Open"}, {"Close"}})});
    r.push_back({FOUR_CHAR("MENU"), 130, MenuRecordBytes(130, "Edit", {{"Cut"}, {"Copy"}})});
    r.push_back({FOUR_CHAR("MENU"), 131,
        MenuRecordBytes(131, "Window", {{"Bring All to Front"}, {"-"}})});
    r.push_back({FOUR_CHAR("MENU"), 200, MenuRecordBytes(200, "Recent", {{"One"}, {"Two"}})});
    return r;
}

// A menu bar that records what the event loop asks of it; UpdateMenus may disable an item.
class TRecordingMenuBar : public TMenuBar {
public:
    void UpdateMenus() override
    {
        fLog.push_back("update");
        if (fDisableOnUpdate)
            DisableItem(fDisableMenu, fDisableItem);
    }
    void DoCommand(SInt16 menu, SInt16 item) override
    {
        fLog.push_back("command " + std::to_string(menu) + "," + std::to_string(item));
    }
    std::vector<std::string> fLog;
    bool fDisableOnUpdate = false;
    SInt16 fDisableMenu = 0;
    SInt16 fDisableItem = 0;
};

class MenuTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        fBar = new TRecordingMenuBar;
        fBar->Init();
        gMenuBar = fBar;
    }
    void TearDown() override
    {
        gMenuBar = nullptr;
        fBar->Free();
        LibraryTest::TearDown();
    }
    static bool Enabled(SInt16 menu, SInt16 item)
    {
        return IsMenuItemEnabled(GetMenuHandle(menu), MenuItemIndex(item));
    }

    AppResources fMenuResources{MenuTestResources()};
    TRecordingMenuBar* fBar = nullptr;
};

} // namespace classlibtest
