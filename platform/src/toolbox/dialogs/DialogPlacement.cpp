/*
 * Moves a window to a spot chosen by a position word: centred, or one third of the way down for
 * the alert words, within either a screen's usable area or the content of the front visible
 * window. PlaceByPosition matches the word against six recognized values and leaves the window
 * untouched for any other. ScreenArea picks the screen that overlaps a given window most, or the
 * main screen, and removes the menu bar height when that screen's top lines up with the main
 * screen's top.
 */
#include "toolbox/dialogs/DialogPlacement.h"

namespace toolbox {

namespace {

enum : UInt16 {
    kCenterMain = 0x280A,
    kAlertMain = 0x300A,
    kCenterParent = 0xA80A,
    kAlertParent = 0xB00A,
    kCenterParentScreen = 0x680A,
    kAlertParentScreen = 0x700A,
};

// The usable area of the screen: the main one, or the one holding most of `near`.
Rect ScreenArea(WindowRef near)
{
    GDHandle device = GetMainDevice();
    Rect area = (*device)->gdRect;
    if (near) {
        Rect frame{};
        GetWindowBounds(near, kWindowStructureRgn, &frame);
        // Starting below zero lets the first screen that intersects the window win; if no screen
        // intersects, the main screen's rectangle is kept.
        int best = -1;
        for (GDHandle d = GetDeviceList(); d; d = GetNextDevice(d)) {
            Rect common{};
            if (!SectRect(&frame, &(*d)->gdRect, &common))
                continue;
            const int size = (common.right - common.left) * (common.bottom - common.top);
            if (size > best) {
                best = size;
                area = (*d)->gdRect;
            }
        }
    }
    // Any screen whose top equals the main screen's top loses the menu bar height, not only the
    // main screen: with a top of 0 and a 20-pixel bar, area.top becomes 20.
    if (area.top == (*GetMainDevice())->gdRect.top)
        area.top = SInt16(area.top + GetMBarHeight());
    return area;
}

} // namespace

void PlaceByPosition(WindowRef window, UInt16 position)
{
    const bool alert = position == kAlertMain || position == kAlertParent
        || position == kAlertParentScreen;
    const bool centre = position == kCenterMain || position == kCenterParent
        || position == kCenterParentScreen;
    if (!alert && !centre)
        return;
    // Both the parent-content words and the parent-screen words look for a parent; the two
    // main-screen words never do.
    const bool onParent = position != kCenterMain && position != kAlertMain;
    WindowRef parent = nullptr;
    // The parent is the first visible window in front-to-back order other than the one being
    // placed; if none is found, parent stays null and ScreenArea falls back to the main screen.
    if (onParent)
        for (WindowRef w = FrontNonFloatingWindow(); w; w = GetNextWindow(w))
            if (w != window && IsWindowVisible(w)) {
                parent = w;
                break;
            }
    Rect bounds{};
    GetWindowBounds(window, kWindowContentRgn, &bounds);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    Rect area = ScreenArea(parent);
    // For the parent-content words, the parent's content rectangle replaces the screen area; the
    // parent-screen words keep the area of the screen that holds the parent.
    if (parent && (position == kCenterParent || position == kAlertParent))
        GetWindowBounds(parent, kWindowContentRgn, &area);
    // Area 0..640 and width 200 give left = (640 - 200) / 2 = 220; with top 20, bottom 480 and
    // height 100, the alert top is 20 + 360 / 3 = 140, while centring gives 200.
    const int left = area.left + (area.right - area.left - width) / 2;
    const int top = alert ? area.top + (area.bottom - area.top - height) / 3
                          : area.top + (area.bottom - area.top - height) / 2;
    MoveWindow(window, SInt16(left), SInt16(top), false);
}

} // namespace toolbox
