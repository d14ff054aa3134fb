// The application's preferences: global options that belong to no backup set, and the user's
// schedules. Each option is a one-byte "Bool" resource of the preferences file; the schedules
// are its "schd" resources. Read once at start-up, written once when the application ends.
#pragma once

#include "files/TPreferencesFile.h"

class TScheduleArray;

// afterAutoRunAction values (the same as a schedule's after-run actions).
enum : SInt8 {
    kAfterAutoRunNothing = -1,
    kAfterAutoRunBringFinderForward = 0,
    kAfterAutoRunQuit = 1,
    kAfterAutoRunLogOut = 3,
    kAfterAutoRunSleep = 4,
    kAfterAutoRunShutDown = 5,
};

class TMirrorlanePrefsFile : public TPreferencesFile {
public:
    // Frees the schedule list, then the file.
    void Free() override;
    // Creator "MrLk", type "MrLp", every option at its default, no schedules.
    void Init() override;
    // Each "Bool" resource present sets its option; then the schedules are loaded.
    Boolean ReadFromDisk() override;
    // After the free-space and lock checks, rewrites every option's resource, removes the
    // obsolete ones and saves the schedules.
    Boolean WriteToDisk() override;
    // The preferences dialog; OK keeps what it shows, Cancel changes nothing.
    void EditPreferences() override;

    // The schedule of the front backup set (the first whose document is frontSetDocument), or
    // null; sets currentScheduleIndex to its index, -1 when there is none.
    virtual Handle FindScheduleOfFrontSet(const FSSpec* frontSetDocument);

    Boolean beepWhenDone;
    Boolean unmountAfterRun;
    Boolean moveReplacedToTrash;
    Boolean keepActivityLog;
    Boolean newSetAtLaunch;
    Boolean noSwapWarning;
    Boolean checkVersionAtStartUp;
    SInt8 afterAutoRunAction;
    UInt32 activityLogLimit;   // fixed; never stored
    TScheduleArray* schedules;
    SInt16 currentScheduleIndex;
};

// The preferences object of the running application, from start-up to the end.
extern TMirrorlanePrefsFile* gPreferences;
