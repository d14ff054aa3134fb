// The Process Manager: the processes a caller may name. This process is {0, its process id};
// the desktop's file manager (the Finder, type 'FNDR') and the login window process (the
// session's systemd-logind) have fixed serial numbers of their own; every other application is
// {kOtherProcessHigh, kSomeOtherApplicationLow}, the front process whenever no window of this
// application is active.
#pragma once

#include "platform/FilesTypes.h"
#include "platform/Types.h"

struct ProcessSerialNumber {
    UInt32 highLongOfPSN;
    UInt32 lowLongOfPSN;
};
using ProcessSerialNumberPtr = ProcessSerialNumber*;

enum : UInt32 {
    kNoProcess = 0,
    kSystemProcess = 1,
    kCurrentProcess = 2,
};

// The serial numbers this layer gives to processes other than its own.
enum : UInt32 {
    kOtherProcessHigh = 1,
    kFinderProcessLow = 1,
    kLoginWindowProcessLow = 2,
    kSomeOtherApplicationLow = 3,
};

enum : OSType {
    kFinderProcessType = FOUR_CHAR("FNDR"),
    kFinderSignature = FOUR_CHAR("MACS"),
    kLoginWindowSignature = FOUR_CHAR("lgnw"),
    kApplicationProcessType = FOUR_CHAR("APPL"),
};

struct ProcessInfoRec {
    UInt32 processInfoLength;
    StringPtr processName;           // filled when not null (room for 32 bytes)
    ProcessSerialNumber processNumber;
    UInt32 processType;
    OSType processSignature;
    UInt32 processMode;
    Ptr processLocation;
    UInt32 processSize;
    UInt32 processFreeMem;
    ProcessSerialNumber processLauncher;
    UInt32 processLaunchDate;        // ticks
    UInt32 processActiveTime;
    FSSpecPtr processAppSpec;        // left alone
};

OSErr GetCurrentProcess(ProcessSerialNumber* psn);
// This process when one of its windows is active, else the other-application number.
OSErr GetFrontProcess(ProcessSerialNumber* psn);
OSErr SameProcess(const ProcessSerialNumber* a, const ProcessSerialNumber* b, Boolean* result);
// Walks the list: this process, the Finder, the login window process; kNoProcess starts the
// walk, and procNotFound (with kNoProcess) ends it.
OSErr GetNextProcess(ProcessSerialNumber* psn);
OSErr GetProcessInformation(const ProcessSerialNumber* psn, ProcessInfoRec* info);
// This process: raises and activates its front visible window (none: nothing to do). The
// Finder: asks a running file manager to show the user's home folder; none running: nothing
// happens (logged). Anything else: procNotFound.
OSErr SetFrontProcess(const ProcessSerialNumber* psn);
// Ends the process at once.
[[noreturn]] void ExitToShell();

// Keeping the machine awake: every call holds a systemd-logind inhibitor lock (sleep and idle)
// for a while longer; the lock is let go when no call came for the keep-awake interval.
enum : UInt8 {
    OverallAct = 0,
    UsrActivity = 1,
    NetActivity = 2,
    HDActivity = 3,
};
OSErr UpdateSystemActivity(UInt8 activity);

namespace platform {

// The signature GetProcessInformation reports for this process (default '????').
void SetProcessSignature(OSType signature);
// How long an UpdateSystemActivity keeps the machine awake (default 60 seconds).
void SetKeepAwakeInterval(SInt32 milliseconds);
// Whether an inhibitor lock is held now.
bool HoldsKeepAwakeLock();

} // namespace platform
