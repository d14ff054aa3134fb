/*
 * Runs a one-shot timer through a platform timer task. Init clears the shared gTimerFired flag,
 * then installs a task whose routine sets that flag. Free removes the task before it disposes the
 * routine the task calls.
 */
#include "notifications/TMilliSecondTimer.h"

#include "drawing/TimerTasks.h"

Boolean gTimerFired = false;

namespace {

void SetTimerFired(TMTaskPtr)
{
    gTimerFired = true;
}

} // namespace

void TMilliSecondTimer::Init(SInt32 milliseconds)
{
    gTimerFired = false;
    fTimerProc = NewTimerUPP(SetTimerFired);
    fTask = InstallTimerTask(fTimerProc, milliseconds);
    InitObject();
}

Boolean TMilliSecondTimer::IsValid() const
{
    return TObject::IsValid() && fTask != nullptr;
}

void TMilliSecondTimer::Free()
{
    RemoveTimerTask(fTask);
    fTask = nullptr;
    if (fTimerProc)
        DisposeTimerUPP(fTimerProc);
    fTimerProc = nullptr;
    TObject::Free();
}
