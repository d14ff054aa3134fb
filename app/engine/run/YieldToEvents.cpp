#include "run/YieldToEvents.h"

#include "platform/Events.h"
#include "run/RunState.h"

#include <QCoreApplication>

namespace {

void ProcessPendingEvents()
{
    QCoreApplication::processEvents();
}

EventTurnRoutine gEventTurn = ProcessPendingEvents;

} // namespace

void SetEventTurnRoutine(EventTurnRoutine routine)
{
    gEventTurn = routine ? routine : ProcessPendingEvents;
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
