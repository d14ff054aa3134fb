/*
 * The Stop button works only through the shared run state, never through its window.
 */
#include "mainwindow/TStopButton.h"

#include "platform/QuickDraw.h"
#include "run/RunState.h"

Boolean TStopButton::Click(Point local)
{
    InitCursor();
    return TButton::Click(local);
}

void TStopButton::Hit()
{
    gRunState.backupRunning = false;
}
