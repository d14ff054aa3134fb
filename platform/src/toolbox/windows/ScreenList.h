// The screens as graphics devices: one per Qt screen (or per rectangle a test set), the primary
// screen first. Device handles stay valid for the life of the process; a screen that went away
// keeps its device, no longer linked into the list and no longer active.
#pragma once

#include "platform/QuickDraw.h"

#include <QRect>
#include <QRegion>

#include <memory>
#include <vector>

namespace toolbox {

class ScreenList {
public:
    static ScreenList& Shared();

    // Rebuilds the devices from the screens and returns the first.
    GDHandle Refresh();
    GDHandle Main();
    // The usable part of every screen, global coordinates.
    QRegion Desktop();
    // The usable part of the main screen.
    QRect MainUsable() const;
    int MenuBarHeight();
    // Replaces the desktop's screens with `bounds` (the first is the main screen) and the band
    // that windows stay below on the main screen; an empty list goes back to the real screens.
    void SetForTesting(const std::vector<QRect>& bounds, int menuBarHeight);

private:
    struct Slot {
        GDevice device{};
        GDevice* deviceMaster = &device;
        PixMap pixMap{};
        PixMap* pixMapMaster = &pixMap;
    };
    struct ScreenInfo {
        QRect bounds;
        QRect available;
        int depth;
    };
    std::vector<ScreenInfo> Screens() const;

    std::vector<std::unique_ptr<Slot>> fSlots;
    std::vector<QRect> fTestBounds;
    int fTestMenuBar = 0;
};

} // namespace toolbox
