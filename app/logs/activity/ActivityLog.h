// The application's activity log: one TActivityLog for the program's life, the preference that
// turns it on and off, and the operations that write it to its file and show it.
#pragma once

#include "platform/Types.h"

class TActivityLog;

// The log of this process, or null before InitActivityLog and after CloseActivityLog.
extern TActivityLog* gActivityLog;

// The keepActivityLog preference (on unless the application turns it off). While it is off no
// entry is collected (except run separators, dropped at the next flush) and the file is left
// alone.
void SetKeepActivityLog(Boolean keep);
Boolean KeepActivityLog();

// Creates the log object at start-up.
void InitActivityLog();
// Appends the collected text to the log file (when the preference is on), keeping the file below
// the size limit by dropping its oldest lines; then empties the text in every case.
void FlushActivityLog();
// At quit: flushes the log and frees it.
void CloseActivityLog();
// Shows the log file (the first "TEXT" file of creator "MrLk" in the Preferences folder) in the
// report window without a Cancel button; nothing happens when there is none.
void ShowActivityLog();
