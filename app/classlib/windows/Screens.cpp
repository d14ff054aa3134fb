/*
 * Finds screens by walking the device list and counts only active screen devices. PositionWindow
 * uses the screen under the mouse, or the current screen when there is none. PlaceOn centres the
 * window horizontally in that screen's usable rectangle and sets its top by mode. gCurrentScreen
 * holds the screen given to SetCurrentScreen; until one is set, CurrentScreen answers the main
 * device.
 */
#include "windows/Screens.h"

#include "application/ProcessHelpers.h"

namespace {

GDHandle gCurrentScreen = nullptr;

Boolean IsActiveScreen(GDHandle device)
{
    return device && TestDeviceAttribute(device, screenDevice)
        && TestDeviceAttribute(device, screenActive);
}

long Area(const Rect& r)
{
    // The product is taken in long so that a large screen, e.g. 1920 x 1080, does not overflow
    // SInt16.
    return long(r.right - r.left) * long(r.bottom - r.top);
}

Rect GlobalPortBounds(WindowRef window)
{
    Rect content{};
    GetWindowBounds(window, kWindowContentRgn, &content);
    return content;
}

void PlaceOn(WindowRef window, GDHandle screen, SInt16 mode)
{
    Rect usable{};
    UsableRect(screen, &usable);
    Rect port{};
    GetWindowPortBounds(window, &port);
    const int width = port.right - port.left;
    const int height = port.bottom - port.top;
    // A usable width of 1024 from left 0 and a 400-wide window give left = 0 + 512 - 200 = 312.
    const int left = usable.left + (usable.right - usable.left) / 2 - width / 2;
    int top = 0;
    switch (mode) {
    case kPositionCentred:
        top = usable.top + (usable.bottom - usable.top) / 2 - height / 2;
        break;
    case kPositionAlert:
        // For a usable top of 20, a height of 768 and a 200-high window: 20 + 256 - 100 = 176.
        top = usable.top + (usable.bottom - usable.top) / 3 - height / 2;
        break;
    case kPositionTop:
        top = usable.top + 24;
        break;
    case kPositionBottom:
        top = usable.bottom - height - 8;
        break;
    default:
        // An unknown mode returns without moving the window.
        return;
    }
    MoveWindow(window, SInt16(left), SInt16(top), true);
}

} // namespace

GDHandle CurrentScreen()
{
    return gCurrentScreen ? gCurrentScreen : GetMainDevice();
}

void SetCurrentScreen(GDHandle screen)
{
    if (screen)
        gCurrentScreen = screen;
}

void UsableRect(GDHandle screen, Rect* rect)
{
    *rect = Rect{};
    if (!screen)
        return;
    *rect = (*screen)->gdRect;
    if (screen == GetMainDevice())
        rect->top = SInt16(rect->top + GetMBarHeight());
}

void ScreenRect(Rect* rect)
{
    UsableRect(CurrentScreen(), rect);
}

Boolean HasSecondScreen()
{
    GDHandle first = GetDeviceList();
    return first && GetNextDevice(first);
}

GDHandle SecondScreenOrCurrent()
{
    GDHandle first = GetDeviceList();
    GDHandle second = first ? GetNextDevice(first) : nullptr;
    // The second device is used only when it is an active screen.
    return IsActiveScreen(second) ? second : CurrentScreen();
}

GDHandle ScreenAt(Point global)
{
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device))
        if (IsActiveScreen(device) && PtInRect(global, &(*device)->gdRect))
            return device;
    return nullptr;
}

GDHandle ScreenOfRect(const Rect& global)
{
    GDHandle best = nullptr;
    long bestArea = 0;
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device)) {
        Rect common{};
        if (!IsActiveScreen(device) || !SectRect(&global, &(*device)->gdRect, &common))
            continue;
        // The comparison is strict, so on equal areas the earlier device wins. When no active
        // screen overlaps, the result stays null.
        if (Area(common) > bestArea) {
            bestArea = Area(common);
            best = device;
        }
    }
    return best;
}

GDHandle ScreenOfWindow(WindowRef window)
{
    return ScreenOfRect(GlobalPortBounds(window));
}

GDHandle ShallowestScreenOfWindow(WindowRef window)
{
    const Rect bounds = GlobalPortBounds(window);
    GDHandle best = nullptr;
    // 33 is above any pixel depth up to 32, so the first overlapping screen sets the initial best.
    SInt16 bestDepth = 33;
    for (GDHandle device = GetDeviceList(); device; device = GetNextDevice(device)) {
        Rect common{};
        if (!IsActiveScreen(device) || !SectRect(&bounds, &(*device)->gdRect, &common))
            continue;
        if (ScreenDepth(device) < bestDepth) {
            bestDepth = ScreenDepth(device);
            best = device;
        }
    }
    return best;
}

SInt16 ScreenDepth(GDHandle screen)
{
    if (!screen || !(*screen)->gdPMap)
        return 0;
    return (*(*screen)->gdPMap)->pixelSize;
}

void PositionWindow(WindowRef window, SInt16 mode)
{
    Point mouse{};
    GetMouseGlobal(&mouse);
    GDHandle screen = ScreenAt(mouse);
    PlaceOn(window, screen ? screen : CurrentScreen(), mode);
}

void PositionWindowOnSecondScreen(WindowRef window, SInt16 mode)
{
    PlaceOn(window, SecondScreenOrCurrent(), mode);
}

void SetZoomStandardState(WindowRef window)
{
    // With a single screen the window's standard state is left as it is.
    if (!HasSecondScreen())
        return;
    GDHandle screen = ScreenOfWindow(window);
    if (!screen)
        return;
    Rect zoomed = (*screen)->gdRect;
    // The screen is inset by 10 and the top lowered by 15, plus 20 more on the main screen. A
    // gdRect top of 0 gives 25, or 45 on the main screen.
    InsetRect(&zoomed, 10, 10);
    zoomed.top = SInt16(zoomed.top + 15);
    if (screen == GetMainDevice())
        zoomed.top = SInt16(zoomed.top + 20);
    SetWindowStandardState(window, &zoomed);
}
