// Reports where the items of a menu are once it is on screen, so that a test driving the
// program with real input can click one: "Item H V TEXT" per item (global centre, the item's
// text without its command key), after "Menu open". It watches every Qt menu of the program
// and reports on a menu's first paint after it was shown, when its window is mapped.
#pragma once

#include <QObject>
#include <QSet>

class QMenu;

class MenuWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReportItems(QMenu* menu);

    QSet<QObject*> fJustShown;
};
