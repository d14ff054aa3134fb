/*
 * Answers whether the application is in front, by the installed test or else by asking the Process
 * Manager. Defines a notification that answers at once instead of posting while the application is
 * in front.
 */
#include "notifications/TPoliteNotification.h"

#include "platform/Errors.h"
#include "platform/Processes.h"

namespace {

FrontProcessTest gFrontTest = nullptr;

} // namespace

void SetFrontProcessTest(FrontProcessTest test)
{
    gFrontTest = test;
}

Boolean ApplicationIsInFront()
{
    if (gFrontTest)
        return gFrontTest();
    ProcessSerialNumber front, current;
    Boolean same = false;
    // Any Process Manager error counts as not in front.
    return GetFrontProcess(&front) == noErr && GetCurrentProcess(&current) == noErr
        && SameProcess(&front, &current, &same) == noErr && same;
}

void TPoliteNotification::Init()
{
    TNotification::Init();
    // With no response routine the platform calls nothing; the answer comes through
    // PostPendingNotifications.
    if (fRequest)
        fRequest->nmResp = nullptr;
}

void TPoliteNotification::Post()
{
    if (ApplicationIsInFront()) {
        Respond();
        Free();
        return;
    }
    TNotification::Post();
}
