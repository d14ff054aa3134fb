// The engine's one turn of the event loop, made between files, between chunks of a file and
// between folder entries, so that the window redraws its progress and Stop can clear
// backupRunning. inNestedEventLoop is set while the turn lasts.
#pragma once

#include "platform/Types.h"

// One turn of the application's event loop. The default turns gEventLoop (DoEvent with the
// update check on), or processes the pending Qt events while there is no event loop; tests may
// install their own turn.
using EventTurnRoutine = void (*)();
void SetEventTurnRoutine(EventTurnRoutine routine);  // null: the default

void YieldToEvents();
// Fetches and discards every pending event `count` times, to let a volume that was just mounted
// settle.
void DiscardEvents(SInt32 count);
