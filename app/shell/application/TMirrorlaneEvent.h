// The application's event loop: the library's loop plus the application's idle work (the
// schedule check every 20 seconds, keeping the machine awake and the loop from sleeping during
// a run or while the about window animates, the delayed quit) and the refusals a run imposes
// on clicks and cursor shapes.
#pragma once

#include "application/TEventLoop.h"

class TScheduleHost;

class TMirrorlaneEvent : public TEventLoop {
public:
    // The base Init, then the schedule clock starts now; the notifications learn from the
    // loop whether the application is in front.
    void Init() override;
    // While a run is in progress, a click in any window but the front one only beeps.
    void HandleMouseDown() override;
    void HandleKeyDown() override;
    void Idle() override;
    // During a run the windows are not asked for cursor shapes.
    void AdjustCursor() override;

    // The host the schedule check runs sets through (the application's own by default).
    void SetScheduleHost(TScheduleHost* host);

    UInt32 lastScheduleCheck = 0;

private:
    TScheduleHost* fScheduleHost = nullptr;
};

enum : UInt32 { kScheduleCheckTicks = 1200 };
enum : SInt16 { kAboutWindowKind = 300 };
