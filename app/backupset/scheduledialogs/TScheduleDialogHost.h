// What the schedule dialogs need of the application around them: the preferences' schedule
// list and the index of the front set's schedule, the front backup set's document, opening a
// document in a new backup-set window, and whether the machine can sleep. The application
// installs the real one at start-up; tests install their own.
#pragma once

#include "platform/FilesTypes.h"
#include "platform/Types.h"
#include "platform/Windows.h"

class TMirrorlaneFile;
class TScheduleArray;

class TScheduleDialogHost {
public:
    virtual ~TScheduleDialogHost() = default;

    // The user's schedules; null before the preferences are read.
    virtual TScheduleArray* Schedules() = 0;
    // The first schedule whose document is the front set's (an element of Schedules()), or
    // null; the preferences remember its position as the current schedule index.
    virtual Handle FindScheduleOfFrontSet() = 0;
    // The document of the front backup-set window, or null when no set is open.
    virtual TMirrorlaneFile* FrontSetDocument() = 0;
    // Makes a backup-set window, reads the document into it and, when that works, places the
    // window behind `behind` and shows it: noErr. Otherwise the window is freed and the read's
    // result code returned.
    virtual OSErr OpenDocumentBehind(const FSSpec& document, WindowRef behind) = 0;
    // The machine can be put to sleep (the Power Manager exists).
    virtual Boolean HasPowerManager() = 0;
};

// The host the dialogs use; null until one is installed (the dialogs then do nothing).
extern TScheduleDialogHost* gScheduleDialogHost;
void SetScheduleDialogHost(TScheduleDialogHost* host);
