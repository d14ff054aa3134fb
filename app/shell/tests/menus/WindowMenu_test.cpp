// The Window menu (132), the set window's contextual menu (150) reached by a control-click in
// the window, and the Help menu's two addresses.
#include "MenuFixture.h"

#include "drawing/VersionResource.h"
#include "platform/DialogTesting.h"
#include "platform/Resources.h"
#include "platform/QuickDraw.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

using namespace apptest;
using namespace menutest;

namespace {

// Adds to MenuTest a way to open numbered saved sets, to find where each one backs up to, and to
// answer the set window's contextual menu with a pop-up hook instead of a user's choice.
class WindowMenu : public MenuTest {
protected:
    // Saved sets "Set 1" ... "Set n", each with a destination of its own; the last is in front.
    std::vector<TMirrorlaneWindow*> Sets(int count)
    {
        std::vector<TMirrorlaneWindow*> windows;
        for (int i = 1; i <= count; ++i) {
            // Each set gets Destination(i), so the set's number and the BackedUp(i) check agree on
            // one path. EXPECT_NE records a failure but still keeps the entry in the vector.
            windows.push_back(SavedSet("Set " + std::to_string(i), Destination(i)));
            EXPECT_NE(windows.back(), nullptr);
        }
        return windows;
    }

    fs::path Destination(int i) const { return fDir.Path() / ("Backup " + std::to_string(i)); }
    // A set counts as backed up once notes.txt exists in its own destination, so BackedUp(2) looks
    // inside the fixture folder's "Backup 2".
    bool BackedUp(int i) const { return fs::exists(Destination(i) / "notes.txt"); }

    // A control-click in the window's top left corner, answered with `item` of the contextual menu.
    void ContextualChoice(TMirrorlaneWindow* window, MenuItemIndex item)
    {
        // The hook answers the pop-up with `item`, whatever item it shows as current. It is
        // cleared at the end so that later pop-ups are not answered by it.
        toolbox::testing::SetPopUpMenuHook([item](MenuRef, MenuItemIndex) { return item; });
        Point where{6, 6};
        // The point is in window coordinates, so the window must be the current port for
        // LocalToGlobal to give the screen point the mouse event carries.
        window->SetPort();
        LocalToGlobal(&where);
        toolbox::testing::SetMouse(where);
        // Control held with the button already up makes this a control-click, which is what
        // reaches the contextual menu.
        toolbox::testing::SetModifiers(controlKey);
        toolbox::testing::SetButton(false);
        PostEvent(mouseDown, 0);
        // The loop turns until no mouse-down is pending, so the menu choice has been carried out
        // when this returns.
        TurnWhilePending(mDownMask);
        // Resetting the modifiers keeps the next event in the test from being read as
        // control-clicked.
        toolbox::testing::SetModifiers(0);
        toolbox::testing::SetPopUpMenuHook({});
    }
};

} // namespace

TEST_F(WindowMenu, BackUpAllRunsEverySetInListOrder)
{
    // Item 1 of the Window menu runs every open set.
    Sets(3);
    Choose(kWindowMenuId, 1);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(BackedUp(i)) << i;
    EXPECT_EQ(OpenSets(), 3u);
    // When Choose returns, the runs have ended and no nested event loop is still running.
    EXPECT_FALSE(gRunState.inNestedEventLoop);
}

TEST_F(WindowMenu, BackUpAllStopsAfterASetThatFails)
{
    std::vector<TMirrorlaneWindow*> windows = Sets(3);
    // The second set's destination disappears: its run fails and the third is not started.
    fs::remove_all(Destination(2));
    // Any modal dialog raised during the runs is answered with item 1, so the test never blocks.
    toolbox::testing::SetModalDialogHook([](const toolbox::testing::ModalDialogInfo&) {
        return DialogItemIndex(1);
    });
    CommandKey(kKeyB, 'b');
    toolbox::testing::SetModalDialogHook({});
    EXPECT_TRUE(BackedUp(1));
    // runOK is false after set 2's run fails, and set 3 has no backup because it was never
    // started.
    EXPECT_FALSE(gRunState.runOK);
    EXPECT_FALSE(BackedUp(3));
}

TEST_F(WindowMenu, ChoosingASetBringsItsWindowForward)
{
    std::vector<TMirrorlaneWindow*> windows = Sets(3);
    // Sets opened one after another leave the last one in front.
    ASSERT_EQ(FrontSetWindow(), windows[2]);
    // UpdateMenus rebuilds the list, so the menu holds its fixed items followed by one item per
    // open set: kWindowMenuFixedItems + 3 here.
    MenuBar()->UpdateMenus();
    ASSERT_EQ(CountMenuItems(GetMenuHandle(kWindowMenuId)), kWindowMenuFixedItems + 3);
    // The list follows opening order, not window order: item fixed+1 is Set 1, even though Set 3
    // is in front.
    Choose(kWindowMenuId, kWindowMenuFixedItems + 1);
    EXPECT_EQ(FrontSetWindow(), windows[0]);
    Choose(kWindowMenuId, kWindowMenuFixedItems + 2);
    EXPECT_EQ(FrontSetWindow(), windows[1]);
}

TEST_F(WindowMenu, ContextualSwapExchangesTheFoldersAndMarksTheSetOnlyWhenAsked)
{
    // Each case gives the contextual item, the copy mode, whether the swap warning is switched
    // off, and the expected dirty flag and warning count. Item 2 swaps as well, but it leaves the
    // set clean. Only copy mode 2 with the warning left on asks once.
    struct Case {
        MenuItemIndex item;
        SInt16 copyMode;
        Boolean noSwapWarning;
        bool dirty;
        int warnings;
    } cases[] = {
        {1, 1, false, true, 0},
        {2, 1, false, false, 0},
        {1, 2, false, true, 1},   // mirroring with the folders swapped is worth a warning
        {1, 2, true, true, 0},
    };
    // One window serves every case. Each case swaps again, so the check is always made against the
    // pair read just before it.
    TMirrorlaneWindow* window = Sets(1)[0];
    for (const Case& c : cases) {
        window->SetCopyMode(c.copyMode);
        gPreferences->noSwapWarning = c.noSwapWarning;
        // Cleared so that each case's dirty check sees only its own swap.
        window->document->isDirty = false;
        int warnings = 0;
        toolbox::testing::SetModalDialogHook([&](const toolbox::testing::ModalDialogInfo&) {
            ++warnings;
            return DialogItemIndex(1);
        });
        // The handles are compared as pointers, because the swap moves the same two handles
        // between the fields.
        AliasHandle source = window->document->sourceAlias;
        AliasHandle destination = window->document->destinationAlias;
        ContextualChoice(window, c.item);
        toolbox::testing::SetModalDialogHook({});
        EXPECT_EQ(window->document->sourceAlias, destination) << c.item;
        EXPECT_EQ(window->document->destinationAlias, source) << c.item;
        EXPECT_EQ(bool(window->document->isDirty), c.dirty) << c.item;
        EXPECT_EQ(warnings, c.warnings) << c.item << " mode " << c.copyMode;
    }
}

TEST_F(WindowMenu, ContextualCloseAllStopsAtTheFirstRefusal)
{
    std::vector<TMirrorlaneWindow*> windows = Sets(3);
    // Only Set 2 has unsaved changes, so only closing it asks a question.
    windows[1]->document->MarkDirty();
    int questions = 0;
    // A save-changes question is answered with Cancel. Any other request gets a default reply.
    SetNavDialogHook([&](const NavDialogRequest& request) {
        NavDialogAnswer reply;
        if (request.kind == NavDialogKind::AskSaveChanges) {
            ++questions;
            reply.saveAnswer = kNavAskSaveChangesCancel;
        }
        return reply;
    });
    // Front first: Set 3 closes, Set 2 asks and is kept, Set 1 is not reached.
    ContextualChoice(windows[2], 5);
    EXPECT_EQ(questions, 1);
    // Both Set 1 and Set 2 are still listed, which shows that the cancel ended the loop rather
    // than skipping just Set 2.
    EXPECT_EQ(OpenSets(), 2u);
    EXPECT_TRUE(SetWindowIsListed(windows[0]));
    EXPECT_TRUE(SetWindowIsListed(windows[1]));
}

TEST_F(WindowMenu, ContextualSaveAllSavesEveryChangedSet)
{
    std::vector<TMirrorlaneWindow*> windows = Sets(2);
    for (TMirrorlaneWindow* window : windows) {
        // The flag is changed only in memory and the set is marked dirty, so the reread below sees
        // it only if the save wrote it.
        window->document->updateExistingOnly = true;
        window->document->MarkDirty();
    }
    // Item 6 saves every changed set, and both sets are clean afterwards.
    ContextualChoice(windows[1], 6);
    for (TMirrorlaneWindow* window : windows)
        EXPECT_FALSE(window->document->isDirty);
    ContextualChoice(windows[1], 5);   // close all: nothing to ask now
    ASSERT_EQ(OpenSets(), 0u);
    for (int i = 1; i <= 2; ++i) {
        // Each set is read back from its file by a fresh TMirrorlaneFile that belongs to no
        // window, and it is freed after the check.
        auto* file = new TMirrorlaneFile;
        file->Init();
        file->fileSpec = SpecOf(fDir.Path() / ("Set " + std::to_string(i)));
        EXPECT_TRUE(file->ReadFromDisk());
        EXPECT_TRUE(file->updateExistingOnly) << i;
        file->Free();
    }
}

TEST_F(WindowMenu, HelpItemsOpenTheHomePageAndTheNotesOfThisVersion)
{
    // The text browser's setSource slot takes the addresses the desktop would open.
    QTextBrowser opened;
    // The browser's source holds only the last address it was given, so it is read after each menu
    // choice.
    QDesktopServices::setUrlHandler("https", &opened, "setSource");
    QDesktopServices::setUrlHandler("http", &opened, "setSource");
    // Help items 3 and 4 open the home page and the notes for this version.
    Choose(kHMHelpMenuID, 3);
    const QUrl home = opened.source();
    Choose(kHMHelpMenuID, 4);
    const QUrl notes = opened.source();
    // Removed so that no handler still points at the browser after it goes out of scope.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");

    // Returns entry `index` of the help-address string list. A Pascal string starts with its
    // length byte.
    auto item = [](SInt16 index) {
        Str255 text;
        GetIndString(text, kHelpAddressesListId, index);
        return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
    };
    Str255 version;
    ApplicationVersionString(version);
    // The notes address is entry 2, then the application's version string, then entry 3, joined
    // with nothing between them.
    const std::string expectedNotes
        = item(2) + std::string(reinterpret_cast<const char*>(version + 1), version[0]) + item(3);
    // If entry 1 were empty, an address that was never set could still pass the comparison that
    // follows.
    EXPECT_FALSE(item(1).empty());
    EXPECT_EQ(home.toString().toStdString(), item(1));
    EXPECT_EQ(notes.toString().toStdString(), expectedNotes);
}
