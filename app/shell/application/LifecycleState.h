// The application's own process-wide flags: an Open Documents event is being worked through,
// and the delayed quit's countdown of idle turns. The run flags (backupRunning, runOK,
// inNestedEventLoop) belong to the engine's run state.
#pragma once

#include "platform/FilesTypes.h"
#include "platform/Types.h"

extern Boolean openingDocuments;
// Idle turns left before the delayed quit; 0 when none is pending.
extern SInt16 quitCountdown;

// The stationery backup set found in the preferences folder at start-up, which every New set
// starts from; gHaveDefaultSet is false when there was none.
extern FSSpec gDefaultSet;
extern Boolean gHaveDefaultSet;

enum : SInt16 { kQuitCountdownTurns = 5 };
