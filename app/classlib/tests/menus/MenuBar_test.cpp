// The menu bar object: its two lists of menus, the operations on items, the modal disabling,
// and menu choices and command keys reaching DoCommand through the event loop.
#include "MenuFixtures.h"

#include "platform/MenuTesting.h"

using namespace classlibtest;

namespace {

// Reads the text of an item in the given menu as a std::string.
std::string ItemText(TMenuBar* bar, SInt16 menu, SInt16 item)
{
    Str255 text;
    bar->GetItemText(menu, item, text);
    return Text(text);
}

} // namespace

// Menus 128, 129 and 130 are the application, File and Edit menus from the fixture resources.
TEST_F(MenuTest, InitInstallsTheThreeBaseMenusAndEnablesPreferences)
{
    ASSERT_EQ(fBar->MenuCount(), 3);
    EXPECT_EQ(fBar->SubMenuCount(), 0);
    EXPECT_TRUE(fBar->IsValid());
    for (SInt16 id : {128, 129, 130}) {
        EXPECT_NE(fBar->MenuOf(id), nullptr) << id;
        // MenuOf returns the same handle that the platform's menu list has for that id.
        EXPECT_EQ(GetMenuHandle(id), fBar->MenuOf(id)) << id;
    }
    EXPECT_TRUE(IsMenuCommandEnabled(nullptr, kHICommandPreferences));
}

// The menu added last is removed first, then an earlier one; each removal also takes the menu out
// of the platform's list.
TEST_F(MenuTest, MenusAddedAndRemovedInReverseOrderKeepTheListConsistent)
{
    fBar->AddMenu(131);
    ASSERT_EQ(fBar->MenuCount(), 4);
    EXPECT_EQ(GetMenuID(fBar->MenuOf(131)), 131);
    EXPECT_EQ(GetMenuHandle(131), fBar->MenuOf(131));

    fBar->RemoveMenu(131);
    EXPECT_EQ(fBar->MenuCount(), 3);
    EXPECT_EQ(GetMenuHandle(131), nullptr);
    fBar->RemoveMenu(130);
    EXPECT_EQ(fBar->MenuCount(), 2);
    EXPECT_EQ(fBar->MenuOf(130), nullptr);
    EXPECT_EQ(GetMenuHandle(130), nullptr);
    EXPECT_NE(fBar->MenuOf(129), nullptr);
}

TEST_F(MenuTest, RemovingAnEarlierMenuKeepsTheLaterOnes)
{
    fBar->AddMenu(131);
    fBar->RemoveMenu(130);
    EXPECT_EQ(fBar->MenuCount(), 4);
    EXPECT_EQ(fBar->MenuOf(130), nullptr);
    EXPECT_EQ(GetMenuHandle(131), fBar->MenuOf(131));
    fBar->RemoveMenu(131);
    EXPECT_EQ(fBar->MenuCount(), 2);
}

TEST_F(MenuTest, SubMenusLiveInTheirOwnList)
{
    fBar->AddSubMenu(200);
    ASSERT_EQ(fBar->SubMenuCount(), 1);
    EXPECT_EQ(fBar->MenuCount(), 3);
    // A submenu is reachable through MenuOf and GetMenuHandle but is not counted by MenuCount.
    EXPECT_EQ(GetMenuHandle(200), fBar->MenuOf(200));
    EXPECT_EQ(ItemText(fBar, 200, 2), "Two");
    fBar->DisableItem(200, 1);
    EXPECT_FALSE(Enabled(200, 1));
    fBar->RemoveSubMenu(200);
    EXPECT_EQ(fBar->SubMenuCount(), 0);
    EXPECT_EQ(GetMenuHandle(200), nullptr);
}

TEST_F(MenuTest, AMissingMenuResourceIsReportedAndAddsNothing)
{
    // AlertRecorder captures the alerts raised; the missing MENU 140 must produce exactly one
    // resNotFound.
    AlertRecorder alerts;
    fBar->AddMenu(140);
    EXPECT_EQ(alerts.Codes(), std::vector<OSErr>{resNotFound});
    EXPECT_EQ(fBar->MenuCount(), 3);
    EXPECT_EQ(fBar->MenuOf(140), nullptr);
}

TEST_F(MenuTest, DisableAndEnableMenusTouchOnlyItemOneOfTheFirstMenu)
{
    // Item 2 of the application menu starts disabled, item 3 enabled; both keep their state.
    fBar->DisableMenus();
    // Item 0 stands for the whole menu. DisableMenus disables item 1 of menu 128 and menus 129 and
    // 130, but leaves menu 128 itself enabled.
    EXPECT_FALSE(Enabled(128, 1));
    EXPECT_FALSE(Enabled(128, 2));
    EXPECT_TRUE(Enabled(128, 3));
    EXPECT_TRUE(Enabled(128, 0));
    EXPECT_FALSE(Enabled(129, 0));
    EXPECT_FALSE(Enabled(130, 0));

    fBar->EnableMenus();
    EXPECT_TRUE(Enabled(128, 1));
    EXPECT_FALSE(Enabled(128, 2));
    EXPECT_TRUE(Enabled(128, 3));
    EXPECT_TRUE(Enabled(129, 0));
    EXPECT_TRUE(Enabled(130, 0));
}

TEST_F(MenuTest, ItemOperationsReachTheMenuOfTheId)
{
    // DisableAllItems disables each item but leaves the menu title, item 0, enabled.
    fBar->DisableAllItems(129);
    EXPECT_FALSE(Enabled(129, 1));
    EXPECT_FALSE(Enabled(129, 3));
    EXPECT_TRUE(Enabled(129, 0));
    fBar->EnableAllItems(129);
    EXPECT_TRUE(Enabled(129, 1) && Enabled(129, 2) && Enabled(129, 3));

    // A Pascal string: the first byte is the length, 5 for "Open2".
    fBar->SetItemText(129, 2, reinterpret_cast<ConstStr255Param>("\x05Open2"));
    EXPECT_EQ(ItemText(fBar, 129, 2), "Open2");

    fBar->CheckItem(130, 1, true);
    fBar->SetItemMark(130, 2, '*');
    CharParameter mark = 0;
    GetItemMark(GetMenuHandle(130), 1, &mark);
    EXPECT_EQ(mark, checkMark);
    // UncheckAllItems clears every mark in menu 130, both the checkMark and the '*' set by
    // SetItemMark.
    fBar->UncheckAllItems(130);
    GetItemMark(GetMenuHandle(130), 1, &mark);
    EXPECT_EQ(mark, noMark);
    GetItemMark(GetMenuHandle(130), 2, &mark);
    EXPECT_EQ(mark, noMark);

    fBar->SetItemCommandKey(129, 1, 'N');
    CharParameter key = 0;
    GetItemCmd(GetMenuHandle(129), 1, &key);
    EXPECT_EQ(key, 'N');

    // Deleting item 1 moves "Open2" up to item 1. CountItems on an id that is not installed gives
    // 0.
    fBar->DeleteItem(129, 1);
    EXPECT_EQ(fBar->CountItems(129), 2);
    EXPECT_EQ(ItemText(fBar, 129, 1), "Open2");
    EXPECT_EQ(fBar->CountItems(199), 0);
}

// With literal true, ';' stays part of the text. With false, the text is read as menu
// metacharacters: ';' splits it into two items and '(' disables the item it starts.
TEST_F(MenuTest, AppendItemTakesTheTextLiterallyOnlyWhenAsked)
{
    fBar->AppendItem(130, reinterpret_cast<ConstStr255Param>("\x0ASelect;All"), true);
    EXPECT_EQ(fBar->CountItems(130), 3);
    EXPECT_EQ(ItemText(fBar, 130, 3), "Select;All");

    fBar->AppendItem(130, reinterpret_cast<ConstStr255Param>("\x0BPaste;(Undo"), false);
    ASSERT_EQ(fBar->CountItems(130), 5);
    EXPECT_EQ(ItemText(fBar, 130, 4), "Paste");
    EXPECT_EQ(ItemText(fBar, 130, 5), "Undo");
    EXPECT_FALSE(Enabled(130, 5));
}

TEST_F(MenuTest, TheVersionMenuShowsForABuildThatIsNoFinalRelease)
{
    // The test's 'vers' resource 1 marks a development stage.
    fBar->ShowVersionMenu();
    MenuRef version = GetMenuHandle(TMenuBar::kVersionMenuID);
    ASSERT_NE(version, nullptr);
    // The version menu is installed with the menu itself, item 0, disabled.
    EXPECT_FALSE(IsMenuItemEnabled(version, 0));
    fBar->HideVersionMenu();
    EXPECT_EQ(GetMenuHandle(TMenuBar::kVersionMenuID), nullptr);
}

TEST_F(MenuTest, AMenuChoiceReachesDoCommandAfterUpdateMenus)
{
    // The choice is queued, and Pump runs the event loop; the log shows UpdateMenus being called
    // before DoCommand.
    toolbox::testing::PostMenuBarChoice(129, 2);
    Pump();
    EXPECT_EQ(fBar->fLog, (std::vector<std::string>{"update", "command 129,2"}));
}

TEST_F(MenuTest, AnItemDisabledByUpdateMenusCannotBeChosen)
{
    fBar->fDisableOnUpdate = true;
    fBar->fDisableMenu = 129;
    fBar->fDisableItem = 2;
    toolbox::testing::PostMenuBarChoice(129, 2);
    Pump();
    // The item is disabled during UpdateMenus, so the choice reaches DoCommand as menu 0, item 0.
    EXPECT_EQ(fBar->fLog, (std::vector<std::string>{"update", "command 0,0"}));
}

TEST_F(MenuTest, ACommandKeyReachesDoCommand)
{
    auto* window = Track(new TWindow);
    window->Init(kDocumentWindowId);
    window->Show();
    Pump();
    // The log is cleared after the window shows, so only the calls caused by the key remain.
    fBar->fLog.clear();
    fBar->SetItemCommandKey(130, 2, 'C');
    // Lowercase 'c' with key code 8 and cmdKey must match the 'C' command key set on Edit item 2.
    PostKeyDown('c', 8, cmdKey);
    Pump();
    EXPECT_EQ(fBar->fLog, (std::vector<std::string>{"update", "command 130,2"}));
}
