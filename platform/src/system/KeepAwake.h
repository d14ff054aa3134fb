// Keeps the machine awake while the application is busy: a systemd-logind inhibitor lock
// ("sleep:idle", mode "block") held as long as activity is reported within the interval, and let
// go (its descriptor closed) once the interval passes without a report.
#pragma once

#include "platform/Types.h"

#include <QTimer>

class KeepAwake {
public:
    static KeepAwake& Shared();

    void ReportActivity();
    void SetInterval(SInt32 milliseconds);
    bool HoldsLock() const { return fLockFd >= 0; }

private:
    KeepAwake();
    void RequestLock();
    void TakeLock(int fd);
    void Release();

    QTimer fReleaseTimer;
    int fLockFd = -1;
    bool fRequestPending = false;
    bool fWanted = false;   // false once released: a lock that arrives late is closed at once
};
