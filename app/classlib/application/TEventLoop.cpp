#include "application/TEventLoop.h"

#include "application/ApplicationGlobals.h"
#include "application/PendingToolboxCalls.h"
#include "application/ProcessHelpers.h"
#include "errors/BusyCursor.h"
#include "errors/LastError.h"
#include "notifications/TNotificationArray.h"
#include "objects/ReportResult.h"
#include "platform/AppleEvents.h"
#include "platform/Memory.h"
#include "platform/Windows.h"
#include "windows/TFloatWindow.h"
#include "windows/TFloatingWindowArray.h"
#include "windows/TWindow.h"
#include "windows/WindowLayering.h"

// Sets up the loop's state before the first DoEvent. fInFront is read here so that SetUpdateCheck
// can use it. fMouseRegion starts as a new empty region. gNotifications is made only when no other
// object has made it already.
void TEventLoop::Init()
{
    InitObject();
    fLastClickWhere = Point{-100, -100};
    fLastClickTime = 0;
    fEventMask = everyEvent;
    fInFront = IsFrontProcess();
    fMouseRegion = NewRgn();
    fSleepTicks = 0;
    if (!gNotifications) {
        gNotifications = new TNotificationArray;
        CheckMemError();
        if (gNotifications)
            gNotifications->Init();
    }
    fCharBuffer = 0;
    fHavePendingByte = false;
    SetUpdateCheck(false);
    SetUpdateCheckInterval(kDefaultUpdateCheckInterval);
    fLowMemory = false;
    fCycles = 0;
    fLowMemoryThreshold = kDefaultLowMemoryThreshold;
}

void TEventLoop::Free()
{
    if (fMouseRegion)
        DisposeRgn(fMouseRegion);
    fMouseRegion = nullptr;
    TObject::Free();
}

// Counts cycles, tracks the low-memory state, then waits for and dispatches one event. When the
// wait returns nothing, it lengthens the next wait by one tick, up to kMaxSleepTicks. Any
// dispatched event sets the wait back to 0, so a busy application polls and an idle one sleeps
// longer.
void TEventLoop::DoEvent()
{
    ++fCycles;
    // With the update check on and the default interval of 20, cycles 20, 40, 60 and so on peek
    // first. If no event is waiting and CheckUpdate finds nothing, the cycle ends without calling
    // WaitNextEvent.
    if (fUpdateCheck && fUpdateCheckInterval > 0 && fCycles % fUpdateCheckInterval == 0) {
        EventRecord peek{};
        EventRecord update{};
        if (!EventAvail(everyEvent, &peek) && !CheckUpdate(&update))
            return;
    }
    // LowMemory runs only on the cycle that first drops below the threshold. The flag clears once
    // free memory is back at or above it, so the next drop calls LowMemory again.
    if (UInt32(FreeMem()) < fLowMemoryThreshold) {
        if (!fLowMemory)
            LowMemory();
        fLowMemory = true;
    } else {
        fLowMemory = false;
    }
    // fMouseRegion is in global coordinates. Moving the mouse out of it ends the wait with a
    // mouse-moved osEvt, which leads to AdjustCursor.
    if (WaitNextEvent(fEventMask, &fEvent, fSleepTicks, fMouseRegion)) {
        DispatchEvent(fEvent);
        fSleepTicks = 0;
        return;
    }
    if (fSleepTicks < kMaxSleepTicks)
        ++fSleepTicks;
    // Idle runs only when the wait gave back a null event.
    if (fEvent.what == nullEvent)
        Idle();
}

void TEventLoop::LowMemory()
{
}

void TEventLoop::DispatchEvent(const EventRecord& event)
{
    // The handlers read fEvent rather than a parameter, so a copy is needed here. The check skips
    // the copy when DoEvent passes fEvent itself.
    if (&event != &fEvent)
        fEvent = event;
    // For update and activate events the message field holds the window. For other events this
    // value is not used.
    auto window = reinterpret_cast<WindowRef>(event.message);
    switch (event.what) {
    case mouseDown:
        HandleMouseDown();
        break;
    case keyDown:
    case autoKey:
        HandleKeyDown();
        break;
    case updateEvt:
        Update(window);
        break;
    case activateEvt:
        if (event.modifiers & activeFlag)
            Activate(window);
        else
            Deactivate(window);
        break;
    case osEvt: {
        // For an osEvt the message type is in the top byte. The low bits of the message carry the
        // resume flag.
        const unsigned long type = (event.message >> 24) & 0xFF;
        if (type == suspendResumeMessage) {
            if (event.message & resumeFlag)
                Resume();
            else
                Suspend();
        } else if (type == mouseMovedMessage) {
            AdjustCursor();
        }
        break;
    }
    case kHighLevelEvent:
        // The Apple Event Manager's result is kept in gLastError, not reported here.
        gLastError = AEProcessAppleEvent(&event);
        break;
    default:
        break;
    }
}

// BeginUpdate and EndUpdate are called even when the window has no library object, because only
// they clear the update region. The caller's port is restored afterwards.
void TEventLoop::Update(WindowRef window)
{
    if (!IsValidWindowPtr(window))
        return;
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPortWindowPort(window);
    BeginUpdate(window);
    if (TWindow* object = WindowObjectOf(window))
        object->Draw();
    EndUpdate(window);
    SetPort(saved);
}

void TEventLoop::Activate(WindowRef window)
{
    if (TWindow* object = WindowObjectOf(window))
        object->Activate();
    // An empty mouse region puts the mouse outside it. The next wait then reports a mouse
    // movement, so the cursor is set again for the window that changed.
    SetEmptyRgn(fMouseRegion);
}

void TEventLoop::Deactivate(WindowRef window)
{
    if (TWindow* object = WindowObjectOf(window))
        object->Deactivate();
    SetEmptyRgn(fMouseRegion);
}

WindowRef TEventLoop::TargetWindow()
{
    WindowRef front = FrontLayerWindow();
    if (IsModalWindow(front))
        return front;
    return FrontDocumentWindow();
}

// Runs on moving to the background. fInFront is cleared first so that SetUpdateCheck forces the
// check off. Floating windows are hidden, and the target window is unhighlighted and deactivated.
// The dynamic_cast skips list entries whose object is not a TFloatWindow.
void TEventLoop::Suspend()
{
    fInFront = false;
    SetUpdateCheck(false);
    if (gFloatingWindows) {
        for (UInt32 i = 0; i < gFloatingWindows->Count(); ++i)
            if (auto* floating = dynamic_cast<TFloatWindow*>(WindowObjectOf(gFloatingWindows->GetWindow(i))))
                floating->HideFloating();
    }
    if (WindowRef target = TargetWindow()) {
        HiliteWindow(target, false);
        if (TWindow* object = WindowObjectOf(target))
            object->Deactivate();
    }
    StopBusyCursor();
}

// The reverse of Suspend. The target window is highlighted and activated before the floating
// windows are shown again. Notifications held back while in the background are then posted.
void TEventLoop::Resume()
{
    StopBusyCursor();
    fInFront = true;
    if (WindowRef target = TargetWindow()) {
        HiliteWindow(target, true);
        if (TWindow* object = WindowObjectOf(target))
            object->Activate();
    }
    if (gFloatingWindows) {
        for (UInt32 i = 0; i < gFloatingWindows->Count(); ++i)
            if (auto* floating = dynamic_cast<TFloatWindow*>(WindowObjectOf(gFloatingWindows->GetWindow(i))))
                floating->ShowFloating();
    }
    PostPendingNotifications();
}

void TEventLoop::Idle()
{
    if (TWindow* object = WindowObjectOf(TargetWindow()))
        object->Idle();
}

// Chooses the cursor and the next mouse region. In the background the region becomes 1 x 1 at the
// event's point. While the busy cursor's watch is up it becomes empty. With no target window it
// becomes the whole gray region and the cursor goes back to normal. Otherwise the target window's
// object decides, with its port set.
void TEventLoop::AdjustCursor()
{
    if (!fInFront) {
        SetMouseRegionToPoint();
        return;
    }
    if (gBusyCursor.watch) {
        SetEmptyRgn(fMouseRegion);
        return;
    }
    WindowRef target = TargetWindow();
    if (!target) {
        StopBusyCursor();
        CopyRgn(GetGrayRgn(), fMouseRegion);
        return;
    }
    SetPortWindowPort(target);
    if (TWindow* object = WindowObjectOf(target))
        object->AdjustCursor();
    else
        StopBusyCursor();
}

void TEventLoop::SetMouseRegion(RgnHandle region)
{
    // The new region is owned from here on. Passing the handle already held does not dispose of
    // it.
    if (fMouseRegion && fMouseRegion != region)
        DisposeRgn(fMouseRegion);
    fMouseRegion = region;
}

void TEventLoop::SetMouseRegionToRect(const Rect& rect)
{
    // Point is vertical first. Example: top 10, left 20 in a port whose origin is at global h 100,
    // v 40 gives a region starting at h 120, v 50.
    Point topLeft{rect.top, rect.left};
    Point bottomRight{rect.bottom, rect.right};
    LocalToGlobal(&topLeft);
    LocalToGlobal(&bottomRight);
    SetRectRgn(fMouseRegion, topLeft.h, topLeft.v, bottomRight.h, bottomRight.v);
}

void TEventLoop::SetMouseRegionToPoint()
{
    SetRectRgn(fMouseRegion, fEvent.where.h, fEvent.where.v, SInt16(fEvent.where.h + 1),
        SInt16(fEvent.where.v + 1));
}

void TEventLoop::SetAcceptHighLevelEvents(Boolean accept)
{
    // Leaving high-level events out of the mask keeps them queued until they are accepted again.
    fEventMask = accept ? EventMask(everyEvent) : EventMask(kEveryEventButHighLevel);
}

void TEventLoop::SetUpdateCheck(Boolean check)
{
    // In the background the check is always off, whatever is asked.
    fUpdateCheck = fInFront ? check : false;
}

void TEventLoop::SetUpdateCheckInterval(UInt16 cycles)
{
    fUpdateCheckInterval = cycles;
}
