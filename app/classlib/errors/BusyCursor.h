// The busy cursor: the watch, or an animated cursor whose frames turn while long work goes on.
//
// Long operations call KeepCursorBusy(n) again and again; each call keeps the cursor turning
// for about n more seconds (6 × n frames at the default 10 ticks a frame). A timer task
// advances the frames; it runs from the event loop, so the frames turn whenever the work lets
// the event loop run. StopBusyCursor puts the arrow back; CheckError calls it before it shows
// an alert.
//
// The cursor itself is drawn by the toolbox: the application installs a display hook that shows
// the cursor with a given resource id (0 is the arrow). The foreground hook tells whether the
// application is in front; without one it is taken to be.
#pragma once

#include "platform/Types.h"

class QTimer;

enum : SInt16 {
    kArrowCursorId = 0,
    kWatchCursorId = 4,
    kDefaultCursorFrameTicks = 10,
};

struct BusyCursorState {
    // The loaded animated cursor: frame count, current frame index (0-based), and one cursor
    // resource id per frame, as native SInt16s. Null when none is loaded.
    Handle animation;
    SInt16 frameTicks;        // ticks per frame
    SInt16 framesToShow;      // frame changes still to make
    QTimer* timer;            // the timer task, null when none
    Boolean busy;
    Boolean watch;            // the watch is up; the event loop reads it
    Boolean animateInBackground;
};

extern BusyCursorState gBusyCursor;

using CursorDisplayHook = void (*)(SInt16 cursorId);
using ForegroundHook = Boolean (*)();
void SetCursorDisplayHook(CursorDisplayHook hook);
void SetForegroundHook(ForegroundHook hook);

// 0 shows the arrow, any other id that cursor. The watch flag is set for the watch (id 4) and
// cleared for every other cursor.
void SetCursorKind(SInt16 id);
// Loads the application's "acur" resource id as the animated cursor (replacing one already
// loaded) and resets the state. False when the application has no usable "acur" of that id:
// busy work then shows the watch.
Boolean LoadAnimatedCursor(SInt16 id);
void DisposeAnimatedCursor();
void SetCursorFrameTicks(SInt16 ticks);
void KeepCursorBusy(SInt16 seconds);
void StopBusyCursor();

// One firing of the timer task: re-arms the timer and, while frames remain to be shown, turns
// to the next frame. Called by the timer; tests call it to step the animation.
void BusyCursorTimerTask();
// The current frame's cursor id, or kWatchCursorId when no animated cursor is loaded.
SInt16 CurrentCursorFrameId();
// The timer's next delay in milliseconds, or -1 when no timer task exists.
SInt32 BusyCursorTimerInterval();
