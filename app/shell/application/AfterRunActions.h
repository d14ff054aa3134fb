// What the application does after automatic runs (afterAutoRunAction and a schedule's action):
// 0 brings the file manager forward when the application is in front, 1 quits, 3 logs out,
// 4 sleeps, 5 shuts down, each of the last three written to the activity log first. Any other
// value does nothing.
#pragma once

#include "platform/Types.h"

void PerformAfterRunAction(SInt16 action);
