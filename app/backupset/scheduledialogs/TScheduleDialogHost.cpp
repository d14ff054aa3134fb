/*
 * Holds the one installed schedule-dialog host in a global, which SetScheduleDialogHost replaces.
 */
#include "scheduledialogs/TScheduleDialogHost.h"

TScheduleDialogHost* gScheduleDialogHost = nullptr;

void SetScheduleDialogHost(TScheduleDialogHost* host)
{
    gScheduleDialogHost = host;
}
