// The run's error log: a text buffer of carriage-return-terminated lines, created when a run
// starts and, when it holds anything at the end, written to a text file in the temporary items
// folder and shown to the user.
#pragma once

#include "platform/Types.h"

class TTextBuffer;

// The error buffer of the run in progress, or null.
extern TTextBuffer* gErrorBuffer;

// A new, empty error buffer (replacing one left from an earlier run).
void StartErrorLog();
// Appends line and a carriage return to the error buffer, if there is one.
void AppendErrorLine(ConstStr255Param line);
// At the end of a run, after the report hook has been cleared: writes a non-empty error log to
// its file, shows it in the report window (OK only) and waits until that window has closed,
// then releases the buffer.
void FinishErrorLog();
