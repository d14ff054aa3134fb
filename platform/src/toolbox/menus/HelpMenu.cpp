// The Help menu: the platform's own menu at the end of the bar whose first item opens the
// application's help; the application appends its own items after it.
#include "platform/Errors.h"
#include "platform/Menus.h"

#include "toolbox/menus/MenuBar.h"
#include "toolbox/menus/MenuRecord.h"

#include <QCoreApplication>

namespace toolbox {
namespace {

std::function<void()>& HelpHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void SetHelpMenuHandler(std::function<void()> handler)
{
    HelpHandler() = std::move(handler);
}

void OpenHelp()
{
    if (HelpHandler())
        HelpHandler()();
}

} // namespace toolbox

OSStatus HMGetHelpMenu(MenuRef* outHelpMenu, MenuItemIndex* outFirstCustomItemIndex)
{
    using toolbox::MenuBar;
    MenuRef help = MenuBar::Shared().Find(kHMHelpMenuID);
    if (!help) {
        const QByteArray title = QObject::tr("Help").toUtf8();
        help = new toolbox::MenuRecord(kHMHelpMenuID, title);
        toolbox::MenuRecord::Item item;
        item.fText = QObject::tr("%1 Help").arg(QCoreApplication::applicationName()).toUtf8();
        help->fItems.push_back(item);
        MenuBar::Shared().Insert(help, 0);
    }
    if (outHelpMenu)
        *outHelpMenu = help;
    if (outFirstCustomItemIndex)
        *outFirstCustomItemIndex = 2;  // after the platform's one item
    return noErr;
}
