// TEventLoop: the mouse and the keyboard.
#include "application/TEventLoop.h"

#include "application/PendingToolboxCalls.h"
#include "errors/BusyCursor.h"
#include "menus/TMenuBar.h"
#include "platform/ScriptManager.h"
#include "platform/Windows.h"
#include "windows/TWindow.h"
#include "windows/WindowLayering.h"

#include <cstdlib>

namespace {

// Pixels either way that a second click may lie from the first and still count as a double click.
constexpr SInt16 kDoubleClickSlop = 3;
constexpr UInt32 kMenuFlashTicks = 5;

// choice carries the menu id in its high 16 bits and the item in its low 16: 0x00800003 runs item
// 3 of menu 128.
void RunMenuCommand(SInt32 choice)
{
    if (gMenuBar)
        gMenuBar->DoCommand(SInt16(choice >> 16), SInt16(choice & 0xFFFF));
}

} // namespace

void TEventLoop::HandleMouseDown()
{
    WindowRef window = nullptr;
    const WindowPartCode part = FindWindow(fEvent.where, &window);
    TWindow* object = WindowObjectOf(window);
    const WindowRef frontLayer = FrontLayerWindow();
    // While a modal window is in front, a click in any other window only beeps; clicks outside
    // every window, such as in the menu bar, go on.
    if (window && window != frontLayer && IsModalWindow(frontLayer)) {
        SysBeep(1);
        return;
    }
    Point local = fEvent.where;
    if (window) {
        SetPortWindowPort(window);
        GlobalToLocal(&local);
    }
    // Runs before the dispatch so that the window's HandleClick sees this click's fDoubleClick.
    DetectDoubleClick();
    switch (part) {
    case inMenuBar: {
        if (gMenuBar)
            gMenuBar->UpdateMenus();
        StopBusyCursor();
        const SInt32 choice = CallMenuSelect(fEvent.where);
        CallHiliteMenu(0);
        RunMenuCommand(choice);
        break;
    }
    case inContent:
        HandleContentClick(window, local);
        break;
    case inDrag:
        if (object)
            object->Drag(fEvent.where);
        break;
    case inGrow:
        // Only the front document window or a modal one is resized; a click in another window's
        // grow box just brings it forward.
        if (window == FrontDocumentWindow() || IsModalWindow(window)) {
            if (object)
                object->Grow(fEvent.where);
        } else {
            SelectWindowLayered(window);
        }
        break;
    case inGoAway:
        // Closes only when TrackGoAway reports the mouse released inside the close box.
        if (TrackGoAway(window, fEvent.where) && object)
            object->Close();
        break;
    case inZoomIn:
    case inZoomOut:
        if (object)
            object->Zoom(fEvent.where, part);
        break;
    default:
        break;
    }
}

void TEventLoop::HandleContentClick(WindowRef window, Point local)
{
    // A floating window is brought forward when needed and then falls through, so the same click
    // also reaches it unless a modal window is in front.
    if (IsFloatingWindow(window)) {
        if (window != FrontWindow())
            SelectWindowLayered(window);
    } else if (!IsModalWindow(window) && GetWindowKind(window) != kDialogWindowKind
        && window != FrontDocumentWindow()) {
        // A click in a background document window only brings it forward.
        SelectWindowLayered(window);
        return;
    }
    const bool modalInFront = IsModalWindow(FrontLayerWindow());
    const bool takesClick = window == FrontDocumentWindow() || IsModalWindow(window)
        || (IsFloatingWindow(window) && !modalInFront);
    if (!takesClick)
        return;
    // The window may have gone away while it was brought forward.
    if (TWindow* object = WindowObjectOf(window))
        object->HandleClick(local, fEvent);
}

void TEventLoop::DetectDoubleClick()
{
    // Both time and distance must be within bounds: clicks at (100,100) then (103,98) within
    // GetDblTime() ticks are a double click, at (104,100) they are not.
    const UInt32 elapsed = fEvent.when - fLastClickTime;
    const int dh = std::abs(int(fEvent.where.h) - int(fLastClickWhere.h));
    const int dv = std::abs(int(fEvent.where.v) - int(fLastClickWhere.v));
    fDoubleClick = elapsed <= GetDblTime() && dh <= kDoubleClickSlop && dv <= kDoubleClickSlop;
    // Every click is remembered, so a third quick click is a double click again with the second.
    fLastClickTime = fEvent.when;
    fLastClickWhere = fEvent.where;
}

void TEventLoop::HandleKeyDown()
{
    const UInt8 byte = UInt8(fEvent.message & charCodeMask);
    if ((fEvent.modifiers & cmdKey) && fEvent.what != autoKey) {
        if (gMenuBar)
            gMenuBar->UpdateMenus();
        const SInt32 choice = CallMenuKey(SInt16(byte));
        // Keeps the chosen menu title highlighted for 5 ticks before it is unhighlighted.
        Delay(kMenuFlashTicks, nullptr);
        CallHiliteMenu(0);
        RunMenuCommand(choice);
        // A nonzero menu id means a menu took the command key; otherwise the key goes on as
        // typing.
        if ((choice >> 16) != 0)
            return;
    }
    if (!FrontWindow())
        return;
    // The previous key was a first byte: this one is tested as the second of the pair, and a last
    // byte makes one 16-bit character, 0x81 then 0x40 giving 0x8140.
    if (fHavePendingByte) {
        fHavePendingByte = false;
        UInt8 pair[2] = {UInt8(fCharBuffer & 0xFF), byte};
        if (CharacterByteType(reinterpret_cast<Ptr>(pair), 1, smSystemScript) == smLastByte) {
            fCharBuffer = UInt16((fCharBuffer << 8) | byte);
            DeliverKey(fCharBuffer);
            return;
        }
        // A character of more than two bytes: its bytes go on one by one, so that nothing
        // typed is lost; the receiving text puts them together.
        DeliverKey(pair[0]);
    }
    fCharBuffer = byte;
    UInt8 single[1] = {byte};
    const SInt16 type = CharacterByteType(reinterpret_cast<Ptr>(single), 0, smSystemScript);
    // A first byte is held back until the next key arrives.
    if (type == smFirstByte) {
        fHavePendingByte = true;
        return;
    }
    DeliverKey(byte);
}

void TEventLoop::DeliverKey(UInt16 character)
{
    if (TWindow* object = WindowObjectOf(TargetWindow()))
        object->HandleKey(fEvent, character);
}
