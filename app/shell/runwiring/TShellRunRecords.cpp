#include "runwiring/TShellRunRecords.h"

#include "activity/ActivityLog.h"
#include "prefs/TMirrorlanePrefsFile.h"

void TShellRunRecords::LogRunSeparator()
{
    if (gPreferences)
        SetKeepActivityLog(gPreferences->keepActivityLog);
    TLogsRunRecords::LogRunSeparator();
}
