/*
 * Builds QMenus from menu records and maps a chosen QAction back to what it stands for. FillItems
 * walks the items numbered from 1 and makes a Qt separator, a nested QMenu filled recursively for
 * a hierarchical item, or an action whose data is (menu id << 16) | item number. For the
 * application menu, Fill also adds two actions tagged with a dynamic property that holds a
 * platform command instead. Resolve reads a chosen action back: a command tag sends the command's
 * event, the help menu's first item opens help, and any other choice is validated against the
 * current bar.
 */
#include "toolbox/menus/MenuBuilder.h"

#include "toolbox/menus/MenuBar.h"
#include "toolbox/menus/MenuRecord.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace toolbox {
namespace {

// Submenus that name each other must not nest without end.
constexpr int kMaxDepth = 8;
// CommandOf reads this dynamic property; an action without it converts to 0, meaning no command.
constexpr const char* kCommandProperty = "mlMenuCommand";

QFont ItemFont(Style style)
{
    QFont font = QApplication::font();
    font.setBold(style & bold);
    font.setItalic(style & italic);
    font.setUnderline(style & underline);
    return font;
}

QString KeyText(UInt8 key)
{
    // Key 'q' gives "\tCtrl+Q"; QMenu shows the text after the tab as the shortcut column.
    return QStringLiteral("\tCtrl+") + QChar(QLatin1Char(char(key))).toUpper();
}

void AddCommand(QMenu& qmenu, const QString& text, MenuCommand command, bool enabled,
    UInt8 key)
{
    QAction* action = qmenu.addAction(text + KeyText(key));
    action->setProperty(kCommandProperty, uint(command));
    action->setEnabled(enabled);
}

void FillItems(QMenu& qmenu, MenuRecord& menu, int depth)
{
    // Separators and submenu items also advance the count, so the number matches the item's index
    // in the record.
    MenuItemIndex number = 0;
    for (const MenuRecord::Item& item : menu.fItems) {
        ++number;
        if (item.IsSeparator()) {
            qmenu.addSeparator();
            continue;
        }
        const bool enabled = item.fEnabled && menu.fEnabled;
        // The submenu's id is kept in the item's one-byte mark.
        MenuRef sub = item.fCommand == hMenuCmd ? MenuBar::Shared().Find(MenuID(item.fMark))
                                                : nullptr;
        // Past kMaxDepth a hierarchical item becomes a plain action, so two menus that name each
        // other nest 8 levels and then stop.
        if (sub && depth < kMaxDepth) {
            QMenu* child = qmenu.addMenu(MenuBuilder::ItemText(item.fText));
            child->setEnabled(enabled);
            FillItems(*child, *sub, depth + 1);
            continue;
        }
        QString text = MenuBuilder::ItemText(item.fText);
        // Values of 0x20 and below, including hMenuCmd, show no key.
        if (item.fCommand > 0x20)
            text += KeyText(item.fCommand);
        QAction* action = qmenu.addAction(text);
        // Menu 128, item 3 gives 0x00800003.
        action->setData(int((SInt32(menu.fID) << 16) | number));
        action->setEnabled(enabled);
        action->setFont(ItemFont(item.fStyle));
        // A hierarchical item's mark holds a menu id, not a mark, so such an item is never shown
        // checked.
        if (item.fMark != noMark && item.fCommand != hMenuCmd) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
}

} // namespace

void MenuBuilder::Fill(QMenu& qmenu, MenuRef menu, bool applicationMenu)
{
    if (!MenuRecord::IsLive(menu))
        return;
    FillItems(qmenu, *menu, 0);
    if (!applicationMenu)
        return;
    qmenu.addSeparator();
    AddCommand(qmenu, QObject::tr("Preferences…"), kHICommandPreferences,
        MenuBar::Shared().PreferencesEnabled(), ',');
    qmenu.addSeparator();
    AddCommand(qmenu, QObject::tr("Quit %1").arg(QApplication::applicationDisplayName()),
        kHICommandQuit, true, 'q');
}

QString MenuBuilder::Title(MenuRef menu)
{
    if (!MenuRecord::IsLive(menu))
        return {};
    // 0x14 is the symbol that stands for the application menu's title.
    if (menu->fTitle == QByteArray(1, '\x14'))
        return QApplication::applicationDisplayName();
    return ItemText(menu->fTitle);
}

QString MenuBuilder::ItemText(const QByteArray& text)
{
    // Doubling '&' makes Qt show it literally instead of taking it as a mnemonic.
    return QString::fromUtf8(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

SInt32 MenuBuilder::ChoiceOf(const QAction* action)
{
    // Actions that carry no data, such as the command actions, give 0.
    return action && action->data().isValid() ? SInt32(action->data().toInt()) : 0;
}

MenuCommand MenuBuilder::CommandOf(const QAction* action)
{
    return action ? MenuCommand(action->property(kCommandProperty).toUInt()) : 0;
}

SInt32 MenuBuilder::Resolve(const QAction* action)
{
    if (const MenuCommand command = CommandOf(action)) {
        // Choosing a disabled Preferences item still gives 0 and sends nothing.
        if (command != kHICommandPreferences || MenuBar::Shared().PreferencesEnabled())
            SendMenuCommandEvent(command);
        return 0;
    }
    const SInt32 choice = ChoiceOf(action);
    // The help menu's first item runs the help handler instead of being returned as a choice.
    if (choice == ((SInt32(kHMHelpMenuID) << 16) | 1)) {
        OpenHelp();
        return 0;
    }
    // Only the low 16 bits are the item number.
    return choice ? MenuBar::Shared().Validated(MenuID(choice >> 16), MenuItemIndex(choice & 0xFFFF))
                  : 0;
}

} // namespace toolbox
