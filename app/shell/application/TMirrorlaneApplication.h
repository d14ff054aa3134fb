// The application object: the library's start-up sequence with the application's own event
// loop, menu bar, activity log, Apple event handlers, help book, preferences and version check,
// and the orderly end that saves the preferences and the activity log.
#pragma once

#include "application/TApplication.h"

class TMirrorlaneApplication : public TApplication {
public:
    void InitEventLoop() override;
    void InitMenus() override;
    void InitMiscellaneous() override;
    void Terminate() override;
    // Asks the user (dialog 133) when the clock is more than a day behind the date the
    // application file was made; item 1 quits.
    virtual void CheckSystemDate();
};

// The application object of this process (null outside it).
extern TMirrorlaneApplication* gApplication;

enum : SInt16 {
    kSystemDateDialogId = 133,
    kStopRunDialogId = 140,
    kAquaMenuStringsId = 142,
    kAquaMenuItem = 2,
};
enum : UInt32 { kSystemDateTolerance = 86400 };

// The clock is behind: the application file was made more than a day after `now`.
Boolean SystemDateIsBehind(UInt32 now, UInt32 applicationCreated);
// The creation date of the program's file (its modification date where the file system keeps
// no creation date), in seconds since 1904; 0 when unknown.
UInt32 ApplicationCreationDate();
// Shows a dialog from the resources and waits for a button; 0 when it could not be made.
SInt16 AskWithDialog(SInt16 dialogId);
