// Pop-up menus through QMenu, or through the test hook when one is installed.
#include "platform/DialogTesting.h"
#include "platform/Menus.h"

#include "toolbox/events/InputState.h"
#include "toolbox/menus/MenuBar.h"
#include "toolbox/menus/MenuBuilder.h"
#include "toolbox/menus/MenuRecord.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

using namespace toolbox;

namespace {

testing::PopUpMenuHook& Hook()
{
    static testing::PopUpMenuHook hook;
    return hook;
}

// The action shown as current: the one of item popUpItem.
QAction* CurrentAction(QMenu& qmenu, MenuID id, MenuItemIndex popUpItem)
{
    const SInt32 wanted = (SInt32(id) << 16) | popUpItem;
    for (QAction* action : qmenu.actions())
        if (MenuBuilder::ChoiceOf(action) == wanted)
            return action;
    return nullptr;
}

} // namespace

namespace toolbox::testing {

void SetPopUpMenuHook(PopUpMenuHook hook)
{
    Hook() = std::move(hook);
}

} // namespace toolbox::testing

SInt32 PopUpMenuSelect(MenuRef menu, SInt16 top, SInt16 left, MenuItemIndex popUpItem)
{
    if (!MenuRecord::IsLive(menu))
        return 0;
    SInt32 choice = 0;
    if (Hook()) {
        choice = (SInt32(menu->fID) << 16) | Hook()(menu, popUpItem);
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMenu qmenu;
        MenuBuilder::Fill(qmenu, menu);
        QAction* current = CurrentAction(qmenu, menu->fID, popUpItem);
        choice = MenuBuilder::ChoiceOf(qmenu.exec(QPoint(left, top), current));
        // The menu took the release of the button that opened it.
        InputState::Shared().SetButton(QGuiApplication::mouseButtons() & Qt::LeftButton);
    }
    const MenuID id = MenuID(choice >> 16);
    const MenuItemIndex chosen = MenuItemIndex(choice & 0xFFFF);
    if (id != menu->fID)  // an item of a submenu
        return MenuBar::Shared().Validated(id, chosen);
    const MenuRecord::Item* item = menu->ItemAt(chosen);
    if (!item || !item->fEnabled || !menu->fEnabled || item->IsSeparator())
        return 0;
    return (SInt32(menu->fID) << 16) | chosen;
}
