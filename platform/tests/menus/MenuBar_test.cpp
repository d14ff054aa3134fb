// The menu bar: its contents, command keys, the bar each document window shows, and choices
// made with real Qt clicks and keys on the bar, the tray menu and contextual menus.
#include "MenuFixture.h"

#include "platform/DialogTesting.h"
#include "platform/Errors.h"

using namespace menutest;

namespace {

constexpr unsigned long kCoreClass = 0x61657674;  // 'aevt'

// The event id of a high-level event (its where field).
UInt32 EventID(const EventRecord& e)
{
    // Casting each coordinate through UInt16 first keeps a negative SInt16 from sign-extending: v
    // = 1 and h = -1 give 0x0001FFFF, not a value with every high bit set.
    return (UInt32(UInt16(e.where.v)) << 16) | UInt16(e.where.h);
}

// GetMenuHandle also finds menu 200 because the fixture inserts it with hierMenu. The bar only
// gains its titles once a document window exists to show it.
TEST_F(MenuBarTest, MenusAreInsertedInOrderOnceAndLeaveWhenDeletedOrDisposed)
{
    MenuRef window = NewMenu(132, P("Window"));
    MenuRef options = NewMenu(131, P("Options"));
    InsertMenu(window, 0);
    // A nonzero second argument names the menu to insert before, and 0 appends at the end. That
    // gives the order Options, Window.
    InsertMenu(options, 132);         // before Window
    InsertMenu(options, 0);           // already there: stays where it is
    EXPECT_EQ(GetMenuHandle(131), options);
    EXPECT_EQ(GetMenuHandle(200), fSub);  // submenus are found too
    EXPECT_EQ(GetMenuHandle(999), nullptr);

    OpenWindow();
    QStringList titles;
    for (QAction* a : Bar()->actions())
        titles << a->text();
    // The application menu 128 is shown under the application's display name rather than the title
    // given to NewMenu. Submenu 200 gets no title of its own.
    EXPECT_EQ(titles, (QStringList{QApplication::applicationDisplayName(), "File", "Edit",
                          "Options", "Window"}));

    DeleteMenu(131);
    EXPECT_EQ(GetMenuHandle(131), nullptr);
    // DeleteMenu only takes the menu out of the bar's list, so the test must still dispose of it
    // at the end.
    EXPECT_TRUE(IsValidMenu(options));  // taken out, not disposed of
    DisposeMenu(window);                // a disposed menu leaves the bar
    EXPECT_EQ(GetMenuHandle(132), nullptr);
    DrawMenuBar();
    // Three titles are left: the application menu, File and Edit, because Options was deleted and
    // Window disposed of.
    EXPECT_EQ(Bar()->actions().size(), 3);
    // TearDown disposes only the fixture's four menus, so menus made in the test are disposed of
    // here.
    DisposeMenu(options);
}

struct KeyCase {
    char key;
    SInt32 expected;
};

TEST_F(MenuBarTest, CommandKeysFindEnabledItemsOfTheBarAndItsSubmenus)
{
    // Separators count as items: New 1, Open 2, separator 3, Close 4, Aliases 5.
    DisableMenuItem(fFile, 4);   // Close
    // Each result holds the menu id in its high 16 bits and the item in its low 16. For example,
    // 'x' is Cut, item 3 of Edit after Undo 1 and the separator 2, giving (130 << 16) | 3. 'N'
    // finding New like 'n' shows that case is ignored, and 'r' finds Resolve, item 2 of submenu
    // 200.
    const KeyCase cases[] = {
        {'n', (129 << 16) | 1},
        {'N', (129 << 16) | 1},
        {'o', (129 << 16) | 2},
        {'w', 0},                   // disabled item
        {'r', (200 << 16) | 2},     // in the submenu
        {'k', 0},                   // no such key
        {'x', (130 << 16) | 3},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MenuKey(c.key), c.expected);
    }
    EXPECT_EQ(GetMenuHilite(), 130);  // the menu of the last key found
    // Item 0 stands for the whole menu, so every key of Edit stops matching even though Cut itself
    // was never disabled.
    DisableMenuItem(fEdit, 0);        // the whole menu
    EXPECT_EQ(MenuKey('x'), 0);
}

// Neither key returns a menu choice. MenuKey returns 0 and instead posts a high-level event of
// class 'aevt' whose id is the command.
TEST_F(MenuBarTest, QuitAndPreferencesKeysSendTheirEvents)
{
    EventRecord e{};
    EXPECT_EQ(MenuKey(','), 0);
    EXPECT_FALSE(GetNextEvent(highLevelEventMask, &e));  // Preferences not enabled yet
    EnableMenuCommand(nullptr, kHICommandPreferences);
    EXPECT_TRUE(IsMenuCommandEnabled(nullptr, kHICommandPreferences));
    EXPECT_EQ(MenuKey(','), 0);
    ASSERT_TRUE(GetNextEvent(highLevelEventMask, &e));
    EXPECT_EQ(e.what, kHighLevelEvent);
    // Only the low 32 bits of message are compared, since message can be wider than the 32-bit
    // class.
    EXPECT_EQ(e.message & 0xFFFFFFFF, kCoreClass);
    EXPECT_EQ(EventID(e), UInt32(kHICommandPreferences));
    // Quit needs no enabling, unlike Preferences, and the uppercase key works too.
    EXPECT_EQ(MenuKey('Q'), 0);
    ASSERT_TRUE(GetNextEvent(highLevelEventMask, &e));
    EXPECT_EQ(EventID(e), UInt32(kHICommandQuit));
}

TEST_F(MenuBarTest, DocumentWindowsShowTheBarAboveTheirContentAndDialogsDoNot)
{
    OpenWindow();
    ASSERT_NE(Bar(), nullptr);
    EXPECT_TRUE(Bar()->isVisible());
    QWidget* widget = toolbox::testing::WidgetOf(fWindow);
    // The window was made from bounds {100, 60, 300, 460}: 200 high and 400 wide. The widget grows
    // by the bar's band instead of the content shrinking.
    const int band = Bar()->height();
    EXPECT_GT(band, 0);
    EXPECT_EQ(widget->height(), 200 + band);  // the content keeps its size

    // A click in the content is still at the content's own coordinates.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, band + 10));
    EventRecord e{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    // The reported point is global and leaves out the band: h = left 60 + 10 = 70, v = top 100 +
    // 10 = 110.
    EXPECT_EQ(e.where.h, 70);
    EXPECT_EQ(e.where.v, 110);
    WindowRef hit = nullptr;
    EXPECT_EQ(FindWindow(e.where, &hit), inContent);
    EXPECT_EQ(hit, fWindow);
    DisposeWindow(fWindow);

    // For dialog and floating windows the bar exists but stays hidden, and no band is added to the
    // widget.
    for (SInt16 procID : {SInt16(dBoxProc), SInt16(floatProc)}) {
        SCOPED_TRACE(procID);
        OpenWindow(procID);
        ASSERT_NE(Bar(), nullptr);
        EXPECT_FALSE(Bar()->isVisible());
        EXPECT_EQ(toolbox::testing::WidgetOf(fWindow)->height(), 200);
        DisposeWindow(fWindow);
    }
    // Cleared so TearDown does not dispose of the last window a second time.
    fWindow = nullptr;
}

TEST_F(MenuBarTest, AClickOnATitleIsInTheMenuBarAndTheMenuShowsTheUpdatedItems)
{
    OpenWindow();
    EventRecord e = ClickTitle("File");
    WindowRef hit = fWindow;
    // FindWindow reports the bar and sets the window out to null, even though it was given a
    // window.
    EXPECT_EQ(FindWindow(e.where, &hit), inMenuBar);
    EXPECT_EQ(hit, nullptr);

    // The caller updates its menus between the click and MenuSelect.
    SetMenuItemText(fFile, 1, P("New Set"));
    DisableMenuItem(fFile, 2);
    CheckMenuItem(fFile, 4, true);
    QStringList shown;
    bool openEnabled = true;
    bool closeChecked = false;
    // The step is queued on a zero-delay timer, so it runs from inside MenuSelect's loop once the
    // pop-up is active. It must therefore be set up before MenuSelect is called.
    WhenMenuOpens([&](QMenu* menu) {
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                shown << a->text();
        openEnabled = ActionNamed(menu, "Open")->isEnabled();
        closeChecked = ActionNamed(menu, "Close")->isChecked();
        ClickAction(menu, ActionNamed(menu, "Close"));
    });
    // Choosing Close gives File's id 129 and item 4.
    EXPECT_EQ(MenuSelect(e.where), (129 << 16) | 4);
    // Command keys appear after a tab as Ctrl plus the letter. The '&' is doubled so that Qt shows
    // it literally instead of taking it as a mnemonic, and separators were left out by the loop.
    EXPECT_EQ(shown, (QStringList{"New Set\tCtrl+N", "Open\u2026\tCtrl+O", "Close\tCtrl+W",
                         "Aliases && c"}));
    EXPECT_FALSE(openEnabled);
    EXPECT_TRUE(closeChecked);
    // The chosen menu's title stays highlighted until HiliteMenu(0) clears it.
    EXPECT_EQ(GetMenuHilite(), 129);
    HiliteMenu(0);
    EXPECT_EQ(GetMenuHilite(), 0);
}

TEST_F(MenuBarTest, SubmenuItemsAreChosenWithTheKeyboard)
{
    OpenWindow();
    EventRecord e = ClickTitle("File");
    WhenMenuOpens([](QMenu* menu) {
        QAction* aliases = ActionNamed(menu, "Aliases");
        ASSERT_NE(aliases, nullptr);
        ASSERT_NE(aliases->menu(), nullptr);
        menu->setActiveAction(aliases);
        // Per the expected result, Right opens the submenu on Keep, and two Downs reach Ignore,
        // item 3.
        QTest::keyClick(menu, Qt::Key_Right);
        QMenu* sub = aliases->menu();
        QTest::keyClick(sub, Qt::Key_Down);
        QTest::keyClick(sub, Qt::Key_Down);
        QTest::keyClick(sub, Qt::Key_Return);
    });
    EXPECT_EQ(MenuSelect(e.where), (200 << 16) | 3);
}

TEST_F(MenuBarTest, EscapeOrADisabledMenuChoosesNothing)
{
    OpenWindow();
    EventRecord e = ClickTitle("Edit");
    WhenMenuOpens([](QMenu* menu) { QTest::keyClick(menu, Qt::Key_Escape); });
    EXPECT_EQ(MenuSelect(e.where), 0);
    // Cancelling with Escape also clears the highlight.
    EXPECT_EQ(GetMenuHilite(), 0);

    DisableMenuItem(fEdit, 0);
    DrawMenuBar();
    // DrawMenuBar carries the whole-menu disable over to the title action.
    EXPECT_FALSE(Title("Edit")->isEnabled());
    const QPoint c = Bar()->actionGeometry(Title("Edit")).center();
    Rect content;
    GetWindowBounds(fWindow, kWindowContentRgn, &content);
    // The title lies band pixels above the content top, so v = content.top - bar height + the
    // title's centre y, and h = content.left + the centre x. Point's fields run v, then h.
    const Point where{SInt16(content.top - Bar()->height() + c.y()), SInt16(content.left + c.x())};
    EXPECT_EQ(MenuSelect(where), 0);  // returns at once: nothing opens
}

TEST_F(MenuBarTest, ApplicationMenuOffersPreferencesAndQuitAsEvents)
{
    OpenWindow();
    EnableMenuCommand(nullptr, kHICommandPreferences);
    EventRecord e = ClickTitle(QApplication::applicationDisplayName());
    WhenMenuOpens([](QMenu* menu) { ClickAction(menu, ActionNamed(menu, "Quit")); });
    // Quit returns 0 and posts a high-level event, while About is an ordinary choice: item 1 of
    // menu 128.
    EXPECT_EQ(MenuSelect(e.where), 0);
    EventRecord hl{};
    ASSERT_TRUE(GetNextEvent(highLevelEventMask, &hl));
    EXPECT_EQ(hl.message & 0xFFFFFFFF, kCoreClass);
    EXPECT_EQ(EventID(hl), UInt32(kHICommandQuit));

    e = ClickTitle(QApplication::applicationDisplayName());
    WhenMenuOpens([](QMenu* menu) { ClickAction(menu, ActionNamed(menu, "About")); });
    EXPECT_EQ(MenuSelect(e.where), (128 << 16) | 1);
}

TEST_F(MenuBarTest, ChoicesPostedForTestsAreValidatedAfterTheUpdate)
{
    // The posted mouse-down chooses File's item 4 only when MenuSelect runs. MenuSelect checks the
    // item's state at that time, so disabling Close after the post yields 0.
    toolbox::testing::PostMenuBarChoice(129, 4);
    EventRecord e{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    EXPECT_EQ(FindWindow(e.where, nullptr), inMenuBar);
    DisableMenuItem(fFile, 4);
    EXPECT_EQ(MenuSelect(e.where), 0);
    // Once MenuSelect has used the click, its point is no longer reported as in the bar.
    EXPECT_NE(FindWindow(e.where, nullptr), inMenuBar);  // the click was used

    toolbox::testing::PostMenuBarChoice(200, 1);
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    // A submenu item can be posted directly: item 1 of menu 200, Keep.
    EXPECT_EQ(MenuSelect(e.where), (200 << 16) | 1);
}

TEST_F(MenuBarTest, TheTrayMenuHoldsEveryMenuOfTheBar)
{
    // The tray icon posts a mouse-down reported in the bar with no window open. Its pop-up lists
    // each bar title as a submenu.
    toolbox::testing::ActivateTrayIcon();
    EventRecord e{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    EXPECT_EQ(FindWindow(e.where, nullptr), inMenuBar);
    QStringList titles;
    WhenMenuOpens([&](QMenu* menu) {
        for (QAction* a : menu->actions())
            titles << a->text();
        QAction* edit = ActionNamed(menu, "Edit");
        menu->setActiveAction(edit);
        QTest::keyClick(menu, Qt::Key_Right);
        QMenu* sub = edit->menu();
        // Undo, Cut (the separator is skipped)
        QTest::keyClick(sub, Qt::Key_Down);
        QTest::keyClick(sub, Qt::Key_Return);
    });
    // Edit's item 3 is Cut, reached from Undo by one Down.
    EXPECT_EQ(MenuSelect(e.where), (130 << 16) | 3);
    EXPECT_EQ(titles, (QStringList{QApplication::applicationDisplayName(), "File", "Edit"}));
}

TEST_F(MenuBarTest, RightClicksAreContextualClicks)
{
    OpenWindow();
    QWidget* widget = toolbox::testing::WidgetOf(fWindow);
    const int band = Bar()->height();
    QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, QPoint(20, band + 20));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, band + 20));
    EventRecord right{}, left{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &right));
    ASSERT_TRUE(GetNextEvent(mDownMask, &left));
    EXPECT_TRUE(IsShowContextualMenuClick(&right));
    EXPECT_FALSE(IsShowContextualMenuClick(&left));
    // The fields run what, message, when, where, modifiers. A key-down with controlKey held is
    // still no contextual click.
    EventRecord key{keyDown, 'a', 0, {0, 0}, controlKey};
    EXPECT_FALSE(IsShowContextualMenuClick(&key));
    EXPECT_EQ(InitContextualMenus(), noErr);
}

TEST_F(MenuBarTest, ContextualMenuSelectReportsTheChoiceOrACancel)
{
    MenuRef context = NewMenu(150, P("Context"));
    AppendMenu(context, P("Swap;Swap quietly;-;Back up all"));
    // The out values start at values the call must overwrite.
    UInt32 type = 99;
    MenuID id = 0;
    MenuItemIndex item = 0;
    WhenMenuOpens([](QMenu* menu) { ClickAction(menu, ActionNamed(menu, "Back up")); });
    // The separator counts as item 3, so "Back up all" is item 4.
    EXPECT_EQ(ContextualMenuSelect(context, Point{200, 200}, false, kCMHelpItemNoHelp, nullptr,
                  nullptr, &type, &id, &item), noErr);
    EXPECT_EQ(type, kCMMenuItemSelected);
    EXPECT_EQ(id, 150);
    EXPECT_EQ(item, 4);

    WhenMenuOpens([](QMenu* menu) { QTest::keyClick(menu, Qt::Key_Escape); });
    // Escape makes the call return userCanceledErr, and only the selection type is then checked.
    EXPECT_EQ(ContextualMenuSelect(context, Point{200, 200}, false, kCMHelpItemNoHelp, nullptr,
                  nullptr, &type, &id, &item), userCanceledErr);
    EXPECT_EQ(type, kCMNothingSelected);
    DisposeMenu(context);
}

} // namespace

namespace {

TEST_F(MenuBarTest, TheHelpMenuStaysLastAndItsFirstItemOpensTheHelp)
{
    MenuRef help = nullptr;
    MenuItemIndex first = 0;
    ASSERT_EQ(HMGetHelpMenu(&help, &first), noErr);
    // HMGetHelpMenu puts one item of its own first, so the application's items start at 2.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(GetMenuID(help), kHMHelpMenuID);
    AppendMenu(help, P("-;Mirrorlane on the Web"));
    MenuRef again = nullptr;
    HMGetHelpMenu(&again, &first);
    EXPECT_EQ(again, help);
    EXPECT_EQ(first, 2);
    // After the append, the separator is item 2 and the added item is item 3, while first is still
    // 2.
    EXPECT_EQ(CountMenuItems(help), 3);

    MenuRef window = NewMenu(132, P("Window"));
    InsertMenu(window, 0);   // at the end, but before Help
    OpenWindow();
    QStringList titles;
    for (QAction* a : Bar()->actions())
        titles << a->text();
    // The first three titles are the application menu, File and Edit, and Help stays last after
    // Window.
    EXPECT_EQ(titles.mid(3), (QStringList{"Window", "Help"}));

    int opened = 0;
    toolbox::SetHelpMenuHandler([&] { ++opened; });
    EventRecord e = ClickTitle("Help");
    WhenMenuOpens([](QMenu* menu) { ClickAction(menu, menu->actions().first()); });
    // The first Help item runs the installed handler and returns 0 instead of a choice.
    EXPECT_EQ(MenuSelect(e.where), 0);
    EXPECT_EQ(opened, 1);
    e = ClickTitle("Help");
    WhenMenuOpens([](QMenu* menu) { ClickAction(menu, ActionNamed(menu, "Mirrorlane on")); });
    // Added Help items are reported as ordinary choices of kHMHelpMenuID.
    EXPECT_EQ(MenuSelect(e.where), (SInt32(kHMHelpMenuID) << 16) | 3);
    // The handler captures the local opened, so it is cleared before the test returns.
    toolbox::SetHelpMenuHandler({});
    DisposeMenu(window);
    // Help is taken out of the bar before its menu is disposed of.
    DeleteMenu(kHMHelpMenuID);
    DisposeMenu(help);
}

} // namespace
