// Pop-up menus through QMenu, or through the test hook when one is installed.
#include "platform/DialogTesting.h"
#include "platform/Menus.h"

#include "toolbox/events/InputState.h"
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

QFont ItemFont(Style style)
{
    QFont font = QApplication::font();
    font.setBold(style & bold);
    font.setItalic(style & italic);
    font.setUnderline(style & underline);
    return font;
}

// Fills the Qt menu; the action of item n carries n.
QAction* Fill(QMenu& qmenu, MenuRecord& menu, MenuItemIndex popUpItem)
{
    QAction* current = nullptr;
    MenuItemIndex number = 0;
    for (const MenuRecord::Item& item : menu.fItems) {
        ++number;
        if (item.IsSeparator()) {
            qmenu.addSeparator();
            continue;
        }
        QAction* action = qmenu.addAction(QString::fromUtf8(item.fText));
        action->setData(int(number));
        action->setEnabled(item.fEnabled && menu.fEnabled);
        action->setFont(ItemFont(item.fStyle));
        if (item.fMark != noMark) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (number == popUpItem)
            current = action;
    }
    return current;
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
    MenuItemIndex chosen = 0;
    if (Hook()) {
        chosen = Hook()(menu, popUpItem);
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMenu qmenu;
        QAction* current = Fill(qmenu, *menu, popUpItem);
        QAction* picked = qmenu.exec(QPoint(left, top), current);
        chosen = picked ? MenuItemIndex(picked->data().toInt()) : 0;
        // The menu took the release of the button that opened it.
        InputState::Shared().SetButton(QGuiApplication::mouseButtons() & Qt::LeftButton);
    }
    const MenuRecord::Item* item = menu->ItemAt(chosen);
    if (!item || !item->fEnabled || !menu->fEnabled || item->IsSeparator())
        return 0;
    return (SInt32(menu->fID) << 16) | chosen;
}
