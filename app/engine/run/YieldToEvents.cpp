#include "run/YieldToEvents.h"

#include "application/ApplicationGlobals.h"
#include "application/TEventLoop.h"
#include "platform/Events.h"
#include "run/RunState.h"

#include <QCoreApplication>

namespace {

// The application's event loop when there is one: one DoEvent with the update check on and no
// sleep, so that the turn returns promptly when nothing is waiting. Before the application has made its
// loop (and in programs that have none) the pending Qt events are processed instead.
void TurnApplicationEventLoop()
{
    if (!gEventLoop) {
        QCoreApplication::processEvents();
        return;
    }
    // The run's turn takes what is waiting and never sleeps: the loop's idle sleep is for the
    // idle application, not for a run between two files.
    const UInt16 sleep = gEventLoop->fSleepTicks;
    gEventLoop->fSleepTicks = 0;
    gEventLoop->SetUpdateCheck(true);
    gEventLoop->DoEvent();
    gEventLoop->SetUpdateCheck(false);
    gEventLoop->fSleepTicks = sleep;
}

EventTurnRoutine gEventTurn = TurnApplicationEventLoop;

} // namespace

void SetEventTurnRoutine(EventTurnRoutine routine)
{
    gEventTurn = routine ? routine : TurnApplicationEventLoop;
}

void YieldToEvents()
{
    gRunState.inNestedEventLoop = true;
    gEventTurn();
    gRunState.inNestedEventLoop = false;
}

void DiscardEvents(SInt32 count)
{
    EventRecord event;
    for (SInt32 i = 0; i < count; ++i)
        GetNextEvent(everyEvent, &event);
}
