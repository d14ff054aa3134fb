// A one-shot timer: a timed task that sets the library-wide timer-fired flag once the given
// milliseconds have passed. The flag is shared by every timer.
#pragma once

#include "objects/TObject.h"
#include "platform/Timer.h"

class TMilliSecondTimer : public TObject {
public:
    void Free() override;
    Boolean IsValid() const override;
    // Clears the timer-fired flag and installs the task.
    virtual void Init(SInt32 milliseconds);

    TMTaskPtr fTask = nullptr;
    TimerUPP fTimerProc = nullptr;
};

extern Boolean gTimerFired;
