/*
 * Builds the screen list from three sources, in this order: the test rectangles when any are set,
 * then Qt's screens with the primary first, then one 1024 by 768 fallback. Refresh turns that list
 * into device slots on the heap. Slots are added but never removed, so their handles stay valid
 * after each call. Desktop, MainUsable and MenuBarHeight read the same list, so a test override
 * changes all of them together.
 */
#include "toolbox/windows/ScreenList.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

namespace toolbox {

ScreenList& ScreenList::Shared()
{
    static ScreenList list;
    return list;
}

std::vector<ScreenList::ScreenInfo> ScreenList::Screens() const
{
    std::vector<ScreenInfo> screens;
    // Among test rectangles, only the first loses a band of fTestMenuBar pixels at its top, and
    // every depth is reported as 32.
    if (!fTestBounds.empty()) {
        for (size_t i = 0; i < fTestBounds.size(); ++i) {
            QRect available = fTestBounds[i];
            if (i == 0)
                available.setTop(available.top() + fTestMenuBar);
            screens.push_back({fTestBounds[i], available, 32});
        }
        return screens;
    }
    // Qt screens are read only under a GUI application; otherwise the fallback below applies.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QList<QScreen*> all = QGuiApplication::screens();
        QScreen* primary = QGuiApplication::primaryScreen();
        if (primary) {
            all.removeAll(primary);
            all.prepend(primary);
        }
        for (QScreen* s : all)
            screens.push_back({s->geometry(), s->availableGeometry(), s->depth() >= 24 ? 32 : s->depth()});
    }
    // This guarantees at least one entry, so front() and fSlots[0] are never used on an empty
    // vector.
    if (screens.empty())
        screens.push_back({QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768), 32});
    return screens;
}

GDHandle ScreenList::Refresh()
{
    const std::vector<ScreenInfo> screens = Screens();
    while (fSlots.size() < screens.size())
        fSlots.push_back(std::make_unique<Slot>());
    for (size_t i = 0; i < fSlots.size(); ++i) {
        Slot& slot = *fSlots[i];
        GDevice& d = slot.device;
        const bool present = i < screens.size();
        d.gdRefNum = SInt16(i + 1);
        d.gdID = SInt16(i);
        d.gdType = 2;  // direct colour
        // A slot past the current screen count keeps its old rect but loses its flags and is left
        // out of the gdNextGD chain.
        d.gdFlags = present ? SInt16((1 << screenDevice) | (1 << screenActive)) : 0;
        if (i == 0)
            d.gdFlags = SInt16(d.gdFlags | (1 << mainScreen));
        if (present) {
            const QRect& b = screens[i].bounds;
            // Rect is top, left, bottom, right, so a 1440 by 900 screen at (0,0) becomes {0, 0,
            // 900, 1440}.
            d.gdRect = Rect{SInt16(b.top()), SInt16(b.left()), SInt16(b.top() + b.height()),
                SInt16(b.left() + b.width())};
            slot.pixMap.bounds = d.gdRect;
            slot.pixMap.pixelSize = SInt16(screens[i].depth);
        }
        d.gdPMap = &slot.pixMapMaster;
        d.gdNextGD = (i + 1 < screens.size()) ? &fSlots[i + 1]->deviceMaster : nullptr;
    }
    return &fSlots[0]->deviceMaster;
}

GDHandle ScreenList::Main()
{
    return Refresh();
}

QRegion ScreenList::Desktop()
{
    QRegion desktop;
    for (const ScreenInfo& s : Screens())
        desktop |= s.available;
    return desktop;
}

QRect ScreenList::MainUsable() const
{
    return Screens().front().available;
}

int ScreenList::MenuBarHeight()
{
    const std::vector<ScreenInfo> screens = Screens();
    return std::max(0, screens.front().available.top() - screens.front().bounds.top());
}

void ScreenList::SetForTesting(const std::vector<QRect>& bounds, int menuBarHeight)
{
    fTestBounds = bounds;
    fTestMenuBar = menuBarHeight;
    Refresh();
}

} // namespace toolbox
