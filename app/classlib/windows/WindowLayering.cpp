/*
 * Keeps three layers in order on one platform window list: modal windows above floating palettes
 * above document windows. The window kind decides the layer, and the reference constant leads back
 * to the TWindow, whose Activate and Deactivate follow every change of hilite. The finding
 * functions start at FrontLayerWindow and walk down the list. Show, Hide, Select and Drag stand in
 * for the platform calls, and they also disable or re-enable menus while a modal window is up.
 * They read gFloatingWindows, gMenuBar and gDummyWindow, and check each for null.
 */
#include "windows/WindowLayering.h"

#include "application/ApplicationGlobals.h"
#include "application/PendingToolboxCalls.h"
#include "application/ProcessHelpers.h"
#include "menus/TMenuBar.h"
#include "windows/TDummyWindow.h"
#include "windows/TFloatingWindowArray.h"
#include "windows/TWindow.h"

namespace {

constexpr SInt16 kApplicationMenu = 128;
// DragGrayRgn puts this value in a half of its result when the mouse was released outside the
// limit rectangle.
constexpr SInt16 kDragOutside = SInt16(0x8000);

WindowRef DummyWindowRef()
{
    return gDummyWindow ? gDummyWindow->fWindowRef : nullptr;
}

// Anything not floating, modal or a platform dialog counts as a document window, whatever its
// kind.
Boolean IsDocumentWindow(WindowRef window)
{
    return window && !IsFloatingWindow(window) && !IsModalWindow(window)
        && !IsPlatformDialog(window);
}

// The front modal window, else the front document window.
WindowRef ModalOrDocumentWindow()
{
    WindowRef front = FrontLayerWindow();
    return IsModalWindow(front) ? front : FrontDocumentWindow();
}

// Sets the frame hilite and tells the window's object, if there is one, so its controls and text
// service follow.
void SetActive(WindowRef window, Boolean active)
{
    HiliteWindow(window, active);
    if (TWindow* object = WindowObjectOf(window)) {
        if (active)
            object->Activate();
        else
            object->Deactivate();
    }
}

// Follows the mouse with the window's outline; the distance dragged as DragGrayRgn gives it.
// DragGrayRgn works in the current port's coordinates, so the start point and the bounds (global)
// are moved into those of the window's port for the drag. The desktop's compositor owns the
// screen here and the outline is not drawn, so no port covering the desktop is needed.
SInt32 DragOutline(WindowRef window, Point start, const Rect& bounds)
{
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPortWindowPort(window);
    Point local = start;
    GlobalToLocal(&local);
    Rect limit = bounds;
    // Example: with the port's top left at global h 50, v 120, a start of h 200, v 300 becomes
    // local h 150, v 180, so the limit and the outline move by (-50, -120) as well.
    OffsetRect(&limit, SInt16(local.h - start.h), SInt16(local.v - start.v));
    RgnHandle outline = NewRgn();
    GetWindowRegion(window, kWindowStructureRgn, outline);
    OffsetRgn(outline, SInt16(local.h - start.h), SInt16(local.v - start.v));
    const SInt32 moved = DragGrayRgn(outline, local, &limit, &limit, 0, nullptr);
    DisposeRgn(outline);
    SetPort(saved);
    return moved;
}

} // namespace

TWindow* WindowObjectOf(WindowRef window)
{
    // A platform dialog's reference constant belongs to the Dialog Manager's caller and never
    // holds a window object.
    if (!window || !IsValidWindowPtr(window) || IsPlatformDialog(window))
        return nullptr;
    // The value is cast only once the window is known to be valid, and it is returned only if the
    // object reports IsValid.
    auto* object = static_cast<TWindow*>(GetWRefCon(window));
    return object && object->IsValid() ? object : nullptr;
}

TWindow* CurrentWindowObject()
{
    GrafPtr port = nullptr;
    GetPort(&port);
    return port ? WindowObjectOf(GetWindowFromPort(port)) : nullptr;
}

Boolean IsFloatingWindow(WindowRef window)
{
    return window && GetWindowKind(window) == kFloatingWindowKind;
}

// Kind 10 counts as modal too, so showing a modeless manual dialog also disables the menus and
// unhilites the palettes.
Boolean IsModalWindow(WindowRef window)
{
    if (!window)
        return false;
    const SInt16 kind = GetWindowKind(window);
    return kind == kManualDialogWindowKind || kind == kModalManualDialogWindowKind;
}

Boolean IsPlatformDialog(WindowRef window)
{
    return window && GetWindowKind(window) == kDialogWindowKind;
}

void MakeFloating(WindowRef window)
{
    // Palettes are hilited for as long as they are shown.
    SetWindowKind(window, kFloatingWindowKind);
    HiliteWindow(window, true);
}

WindowRef FrontLayerWindow()
{
    if (WindowRef front = FrontNonFloatingWindow())
        return front;
    if (IsFrontProcess() && DummyWindowRef())
        return DummyWindowRef();
    if (WindowRef front = FrontWindow())
        return front;
    // Still null when there is no window at all and no dummy window.
    return DummyWindowRef();
}

WindowRef FrontDocumentWindow()
{
    const WindowRef start = FrontLayerWindow();
    for (WindowRef window = start; window; window = GetNextWindow(window)) {
        // The start window is considered even when invisible; every later window must be visible.
        if (window != start && !IsWindowVisible(window))
            continue;
        if (IsDocumentWindow(window))
            return window;
    }
    return nullptr;
}

WindowRef LastDocumentWindow()
{
    // Any visible window counts, whatever its layer. When no window after start is visible, start
    // itself is returned, which may be invisible or null.
    const WindowRef start = FrontLayerWindow();
    WindowRef last = start;
    for (WindowRef window = start; window; window = GetNextWindow(window))
        if (IsWindowVisible(window))
            last = window;
    return last;
}

WindowRef LastFrontLayerWindow()
{
    // Invisible windows are skipped, and the walk stops at the first visible window of another
    // kind. Example: palette A, hidden document, palette B, document C gives B.
    WindowRef last = nullptr;
    for (WindowRef window = GetWindowList(); window; window = GetNextWindow(window)) {
        if (!IsWindowVisible(window))
            continue;
        if (!IsFloatingWindow(window) && !IsModalWindow(window))
            break;
        last = window;
    }
    return last;
}

void HiliteFloatingWindows(Boolean active)
{
    if (!gFloatingWindows)
        return;
    // Walks only the shown palettes, calling each object's Activate or Deactivate as well.
    for (UInt32 i = 0; i < gFloatingWindows->Count(); ++i)
        SetActive(gFloatingWindows->GetWindow(i), active);
}

void HiliteDocumentWindows(Boolean hilite)
{
    // Sets every window from the front document window down, whatever its kind or visibility.
    for (WindowRef window = FrontDocumentWindow(); window; window = GetNextWindow(window))
        HiliteWindow(window, hilite);
}

void ShowWindowLayered(WindowRef window)
{
    const Boolean dialog = IsPlatformDialog(window);
    // Before a platform dialog or a kind 10 or 11 window shows, the menus are disabled (item 0 of
    // the application menu too, for a platform dialog or kind 11). The palettes are unhilited, and
    // the current front window is deactivated, leaving the new window as the only active one.
    if (dialog || IsModalWindow(window)) {
        if (gMenuBar) {
            gMenuBar->DisableMenus();
            if (dialog || GetWindowKind(window) == kModalManualDialogWindowKind)
                gMenuBar->DisableItem(kApplicationMenu, 0);
        }
        CallDrawMenuBar();
        HiliteFloatingWindows(false);
        WindowRef front = ModalOrDocumentWindow();
        if (front && front != window && !IsPlatformDialog(front))
            SetActive(front, false);
    }
    SetPortWindowPort(window);
    // Palettes use ShowHide, which leaves hilite and order alone; other windows use ShowWindow.
    if (IsFloatingWindow(window))
        ShowHide(window, true);
    else
        ShowWindow(window);
}

void HideWindowLayered(WindowRef window)
{
    // Read before hiding, while the kind still decides what the menus must get back.
    const Boolean wasModal = IsPlatformDialog(window) || IsModalWindow(window);
    if (IsFloatingWindow(window))
        ShowHide(window, false);
    else
        HideWindow(window);
    if (wasModal) {
        WindowRef front = FrontLayerWindow();
        // If another modal window stays in front, only the application menu is enabled again, with
        // its item 1 disabled again for kind 11; otherwise all menus return.
        if (gMenuBar && IsModalWindow(front)) {
            gMenuBar->EnableItem(kApplicationMenu, 0);
            if (GetWindowKind(front) == kModalManualDialogWindowKind)
                gMenuBar->DisableItem(kApplicationMenu, 1);
        } else if (gMenuBar) {
            gMenuBar->EnableMenus();
            gMenuBar->EnableItem(kApplicationMenu, 0);
        }
        CallDrawMenuBar();
    }
    // The window now in front is activated unless it is the one just hidden: the modal window, or
    // else the front document window, with the palettes rehilited.
    WindowRef front = FrontLayerWindow();
    if (!IsModalWindow(front)) {
        front = FrontDocumentWindow();
        HiliteFloatingWindows(true);
    }
    if (front && front != window)
        SetActive(front, true);
}

void SelectWindowLayered(WindowRef window)
{
    if (!window)
        return;
    WindowRef frontLayer = FrontNonFloatingWindow();
    // Four cases: with no non-floating window, a plain SelectWindow; under a modal window, only a
    // reorder; with a palette at the very front, palettes come forward and other windows go behind
    // the palettes; otherwise a plain SelectWindow.
    if (!frontLayer) {
        SelectWindow(window);
    } else if (IsModalWindow(frontLayer)) {
        // While a modal window is up nothing comes in front of it.
        WindowRef document = FrontDocumentWindow();
        // A window other than the modal one goes just behind the front document window; the early
        // return skips activation.
        if (window != frontLayer && document && document != window)
            SendBehind(window, document);
        return;
    } else if (IsFloatingWindow(FrontWindow())) {
        if (IsFloatingWindow(window)) {
            BringToFront(window);
        } else if (!IsModalWindow(window)) {
            WindowRef oldFront = FrontDocumentWindow();
            if (oldFront && oldFront != window)
                SetActive(oldFront, false);
            if (WindowRef behind = LastFrontLayerWindow())
                SendBehind(window, behind);
            else
                BringToFront(window);
            // The window stays hilited only when the visible window right above it is a palette,
            // not a modal window; with none above it, it is unhilited.
            WindowRef inFront = nullptr;
            for (WindowRef w = GetWindowList(); w && w != window; w = GetNextWindow(w))
                if (IsWindowVisible(w))
                    inFront = w;
            HiliteWindow(window, IsFloatingWindow(inFront));
        }
    } else {
        SelectWindow(window);
    }
    // Activation waits until Init has set fInitialised.
    if (TWindow* object = WindowObjectOf(window))
        if (object->fInitialised)
            object->Activate();
}

void DragWindowLayered(WindowRef window, Point start, const Rect& bounds)
{
    // With no palettes shown, every window drags the plain way.
    if (!gFloatingWindows || gFloatingWindows->Count() == 0) {
        DragWindow(window, start, &bounds);
        return;
    }
    // Returns at once when the button was already released, so a stale click does nothing.
    if (!StillDown())
        return;
    const Boolean command = (GetCurrentKeyModifiers() & cmdKey) != 0;
    if (IsModalWindow(window)) {
        DragWindow(window, start, &bounds);
        return;
    }
    // A palette does not move under a modal window, and it comes forward unless Command is held.
    if (IsFloatingWindow(window)) {
        if (IsModalWindow(FrontLayerWindow()))
            return;
        if (!command)
            BringToFront(window);
        DragWindow(window, start, &bounds);
        return;
    }
    // A background document window is only selected unless Command is held; otherwise the front
    // one, or any document window with Command, is dragged by outline.
    if (window != FrontDocumentWindow() && !command) {
        SelectWindowLayered(window);
        return;
    }
    // The outline moves; the window follows without coming in front of the palettes.
    const SInt32 moved = DragOutline(window, start, bounds);
    // The high word is the vertical move and the low word the horizontal. Example: 0x0014FFF6
    // gives dv 20 and dh -10; 0x8000 in either half leaves the window where it was.
    const auto dv = SInt16(UInt32(moved) >> 16);
    const auto dh = SInt16(UInt32(moved) & 0xFFFF);
    if (dv == kDragOutside || dh == kDragOutside)
        return;
    MoveWindowBy(window, dh, dv);
}

TWindow* FindWindowObject(SInt16 windowKind)
{
    // The walk does not test visibility, so hidden windows are found too.
    for (WindowRef window = FrontLayerWindow(); window; window = GetNextWindow(window)) {
        if (IsPlatformDialog(window))
            continue;
        TWindow* object = WindowObjectOf(window);
        if (object && object->fWindowKind == windowKind)
            return object;
    }
    return nullptr;
}

void MoveWindowBy(WindowRef window, SInt16 dh, SInt16 dv)
{
    Rect content{};
    GetWindowBounds(window, kWindowContentRgn, &content);
    // MoveWindow takes the new global top left of the content. Example: content at left 40, top 60
    // moved by (10, -5) goes to (50, 55).
    MoveWindow(window, SInt16(content.left + dh), SInt16(content.top + dv), false);
}

Boolean IsMouseInGrowBox()
{
    // Reads the mouse now, not from an event; true only when FindWindow reports the grow region of
    // some window.
    Point where{};
    GetGlobalMouse(&where);
    WindowRef window = nullptr;
    return FindWindow(where, &window) == inGrow && window;
}
