// Menu commands as a person gives them: a choice in the menu bar or a command key, posted as an
// event and handled by the running application's event loop, which updates the menus and hands
// the command to the menu bar's DoCommand.
#pragma once

#include "../application/RunningApplication.h"

#include "platform/Events.h"
#include "platform/MenuTesting.h"
#include "platform/Menus.h"

namespace menutest {

// Virtual key codes of the letters the command keys use.
enum : UInt16 { kKeyS = 1, kKeyB = 11, kKeyW = 13, kKeyO = 31, kKeyN = 45 };

class MenuTest : public apptest::RunningApplication {
protected:
    // Chooses the item from the menu bar and lets the event loop handle the choice.
    void Choose(MenuID menu, MenuItemIndex item)
    {
        toolbox::testing::PostMenuBarChoice(menu, item);
        TurnWhilePending(mDownMask);
    }

    // Presses the command key with this letter.
    void CommandKey(UInt16 keyCode, char letter)
    {
        toolbox::testing::PostKey(keyCode, UInt8(letter), cmdKey);
        TurnWhilePending(keyDownMask);
    }

    // Turns the event loop until no event of the kind waits: the one posted has been handled.
    void TurnWhilePending(EventMask mask)
    {
        EventRecord event{};
        for (int turn = 0; turn < 100 && EventAvail(mask, &event); ++turn)
            Loop()->DoEvent();
        EXPECT_FALSE(EventAvail(mask, &event)) << "the event was never handled";
    }

    static bool Enabled(MenuID menu, MenuItemIndex item)
    {
        return IsMenuItemEnabled(GetMenuHandle(menu), item);
    }

    static bool Checked(MenuID menu, MenuItemIndex item)
    {
        CharParameter mark = 0;
        GetItemMark(GetMenuHandle(menu), item, &mark);
        return mark == checkMark;
    }

    // The set windows of the Window menu, front-to-back order aside.
    static size_t OpenSets() { return ListedSetWindows().size(); }
};

} // namespace menutest
