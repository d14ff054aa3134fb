// The Window menu: enabling with its first window, choosing titles below the fixed items,
// rebuilding the titles, and bringing all windows forward in either order.
#include "MenuFixtures.h"

#include "menus/TWindowMenu.h"

using namespace classlibtest;

namespace {

// Menu 131 from the fixture resources: "Bring All to Front" and a separator.
constexpr SInt16 kWindowMenuId = 131;

class WindowMenuTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        fBar->AddMenu(kWindowMenuId);
        fMenu = new TWindowMenu;
        // The second argument is the count of fixed items, so window titles start at item 3.
        fMenu->Init(kWindowMenuId, 2);
        fA = MakeWindow(kDocumentWindowId);
        // fB is shown last, so it starts in front.
        fB = MakeWindow(kSecondWindowId);
    }
    void TearDown() override
    {
        fMenu->Free();
        MenuTest::TearDown();
    }
    TWindow* MakeWindow(SInt16 id)
    {
        auto* window = Track(new TWindow);
        window->Init(id);
        window->Show();
        Pump();
        return window;
    }
    std::vector<std::string> Items()
    {
        std::vector<std::string> items;
        for (SInt16 i = 1; i <= fBar->CountItems(kWindowMenuId); ++i) {
            Str255 text;
            fBar->GetItemText(kWindowMenuId, i, text);
            items.push_back(Text(text));
        }
        return items;
    }

    TWindowMenu* fMenu = nullptr;
    TWindow* fA = nullptr;
    TWindow* fB = nullptr;
};

} // namespace

TEST_F(WindowMenuTest, TheMenuIsEnabledExactlyWhileWindowsAreListed)
{
    // The menu is disabled by hand first, so any enabling must come from AddWindow. It stays
    // enabled while one window is still listed.
    DisableMenuItem(GetMenuHandle(kWindowMenuId), 0);
    fMenu->AddWindow(fA);
    EXPECT_TRUE(Enabled(kWindowMenuId, 0));
    fMenu->AddWindow(fB);
    fMenu->RemoveWindow(fA);
    EXPECT_TRUE(Enabled(kWindowMenuId, 0));
    fMenu->RemoveWindow(fB);
    EXPECT_FALSE(Enabled(kWindowMenuId, 0));
}

TEST_F(WindowMenuTest, RebuildListsTheTitlesAfterTheFixedItems)
{
    fMenu->AddWindow(fA);
    fMenu->AddWindow(fB);
    fMenu->Rebuild();
    // Titles follow the fixed items in the order the windows were added.
    EXPECT_EQ(Items(), (std::vector<std::string>{"Bring All to Front", "-", "Document", "Second"}));
    fMenu->RemoveWindow(fA);
    fMenu->Rebuild();
    EXPECT_EQ(Items(), (std::vector<std::string>{"Bring All to Front", "-", "Second"}));
}

TEST_F(WindowMenuTest, ChoosingATitleSelectsItsWindowAndFixedItemsAreIgnored)
{
    fMenu->AddWindow(fA);
    fMenu->AddWindow(fB);
    ASSERT_EQ(FrontWindow(), fB->fWindowRef);
    // Item 2 is the separator and changes nothing. Items 3 and 4 map to fA and fB in adding order,
    // and item 5 has no window.
    fMenu->ChooseItem(2);
    Pump();
    EXPECT_EQ(FrontWindow(), fB->fWindowRef);
    fMenu->ChooseItem(3);
    Pump();
    EXPECT_EQ(FrontWindow(), fA->fWindowRef);
    fMenu->ChooseItem(4);
    Pump();
    EXPECT_EQ(FrontWindow(), fB->fWindowRef);
    fMenu->ChooseItem(5);   // no such window
    Pump();
    EXPECT_EQ(FrontWindow(), fB->fWindowRef);
}

TEST_F(WindowMenuTest, SelectingAllWindowsLeavesTheLastOrTheFirstInFront)
{
    fMenu->AddWindow(fA);
    fMenu->AddWindow(fB);
    // The reversed order brings the first-added window to the front last; the plain order leaves
    // the last-added window in front.
    fMenu->SelectAllWindowsReversed();
    Pump();
    EXPECT_EQ(FrontWindow(), fA->fWindowRef);
    fMenu->SelectAllWindows();
    Pump();
    EXPECT_EQ(FrontWindow(), fB->fWindowRef);
}
