/*
 * Holds the single process-wide run record and the test that decides whether the run may continue.
 */
#include "run/RunState.h"

RunState gRunState {};

Boolean RunMayGoOn()
{
    return gRunState.backupRunning && gRunState.runOK;
}
