/*
 * Watches every object's events from an application-wide filter. A menu shown is remembered, and
 * on its first paint its visible items are reported.
 */
#include "MenuWatcher.h"

#include "DemoReport.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

bool MenuWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // The report waits for the paint after Show, since only then is the menu mapped and its item
    // geometry final.
    if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched)) {
        fJustShown.insert(watched);
    } else if (event->type() == QEvent::Hide || event->type() == QEvent::Destroy) {
        // Forgetting menus on hide or destroy keeps no stale pointer, and lets the next opening
        // report again.
        fJustShown.remove(watched);
    } else if (event->type() == QEvent::Paint && fJustShown.contains(watched)) {
        fJustShown.remove(watched);
        ReportItems(static_cast<QMenu*>(watched));
    }
    // Returns false, so every event still reaches its object.
    return false;
}

void MenuWatcher::ReportItems(QMenu* menu)
{
    demo::Report("Menu open");
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        // The command key is shown after a tab; '&&' stands for '&'.
        QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        text.replace(QLatin1String("&&"), QLatin1String("&"));
        // The item's centre is mapped from the menu's coordinates to global screen coordinates.
        const QPoint centre = menu->mapToGlobal(menu->actionGeometry(action).center());
        demo::Report("Item " + std::to_string(centre.x()) + " " + std::to_string(centre.y()) + " "
            + text.toStdString());
    }
}
