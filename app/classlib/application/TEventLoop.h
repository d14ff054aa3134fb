// The main loop's object: fetches one event at a time and hands it to the window, control or
// menu bar it concerns. The library keeps one in gEventLoop; an application may replace it
// with its own subclass at start-up. Long work turns it itself (DoEvent) to keep the windows
// alive.
#pragma once

#include "objects/TObject.h"
#include "platform/Events.h"

using WindowRef = struct OpaqueWindowPtr*;

class TEventLoop : public TObject {
public:
    void Free() override;
    virtual void Init();
    // One cycle: waits for one event (at most fSleepTicks) and dispatches it.
    virtual void DoEvent();
    // Called once each time free memory falls below fLowMemoryThreshold.
    virtual void LowMemory();
    virtual void DispatchEvent(const EventRecord& event);
    virtual void HandleMouseDown();
    virtual void DetectDoubleClick();
    virtual void HandleKeyDown();
    virtual void Update(WindowRef window);
    virtual void Activate(WindowRef window);
    virtual void Deactivate(WindowRef window);
    virtual void Suspend();
    virtual void Resume();
    virtual void Idle();
    virtual void AdjustCursor();
    // Takes ownership of region (global coordinates), disposing of the old one.
    virtual void SetMouseRegion(RgnHandle region);
    // The rectangle in the current port's coordinates.
    virtual void SetMouseRegionToRect(const Rect& rect);
    // The 1 x 1 rectangle at the current event's mouse location.
    virtual void SetMouseRegionToPoint();
    virtual void SetAcceptHighLevelEvents(Boolean accept);
    // The periodic quick return of DoEvent; only ever on while the application is in front.
    virtual void SetUpdateCheck(Boolean check);
    virtual void SetUpdateCheckInterval(UInt16 cycles);

    EventRecord fEvent{};
    EventMask fEventMask = everyEvent;
    UInt32 fLastClickTime = 0;
    Point fLastClickWhere{-100, -100};
    UInt16 fCharBuffer = 0;
    UInt16 fUpdateCheckInterval = 20;
    Boolean fHavePendingByte = false;
    Boolean fUpdateCheck = false;
    UInt32 fCycles = 0;
    UInt32 fLowMemoryThreshold = 51200;
    Boolean fLowMemory = false;
    UInt16 fSleepTicks = 0;
    Boolean fInFront = false;
    Boolean fDoubleClick = false;
    RgnHandle fMouseRegion = nullptr;

protected:
    // Hands a complete character to the window that takes the keys.
    void DeliverKey(UInt16 character);
    // The content-region part of HandleMouseDown.
    void HandleContentClick(WindowRef window, Point local);
    // The window that gets idle time and keys: the front modal window, else the front document
    // window.
    static WindowRef TargetWindow();
};

enum : UInt16 {
    kMaxSleepTicks = 60,
    kDefaultUpdateCheckInterval = 20,
};
enum : UInt32 { kDefaultLowMemoryThreshold = 51200 };
enum : EventMask { kEveryEventButHighLevel = 0xFBFF };
