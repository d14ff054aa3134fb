/*
 * Creates the tray icon at most once and turns its activation into a posted menu-bar click; when
 * that click is handled, FillAll lays out every menu of the bar as a submenu. The icon's parent is
 * the application object, and the file-level pointer also records that it has been made.
 */
#include "toolbox/menus/TrayMenu.h"

#include "toolbox/menus/MenuBar.h"
#include "toolbox/menus/MenuBuilder.h"
#include "toolbox/menus/MenuRecord.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>

namespace toolbox {
namespace {

QSystemTrayIcon* gTrayIcon = nullptr;

} // namespace

void TrayMenu::Update()
{
    // Nothing is made while the icon exists, the bar has no menus, no widget application runs or
    // the desktop has no tray, so a later call can still create it.
    if (gTrayIcon || MenuBar::Shared().Menus().empty()
        || !qobject_cast<QApplication*>(QCoreApplication::instance())
        || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon);
    gTrayIcon = new QSystemTrayIcon(icon, qApp);
    gTrayIcon->setToolTip(QApplication::applicationDisplayName());
    QObject::connect(gTrayIcon, &QSystemTrayIcon::activated, [](auto) { Activate(); });
    gTrayIcon->show();
}

void TrayMenu::FillAll(QMenu& qmenu)
{
    const auto& menus = MenuBar::Shared().Menus();
    for (MenuRef menu : menus) {
        QMenu* sub = qmenu.addMenu(MenuBuilder::Title(menu));
        sub->setEnabled(menu->fEnabled);
        // The third argument is true only for the first menu of the bar.
        MenuBuilder::Fill(*sub, menu, menu == menus.front());
    }
}

void TrayMenu::Activate()
{
    MenuBar::Shared().PostElsewhereClick(MenuBar::ClickSource::Tray, 0);
}

} // namespace toolbox
