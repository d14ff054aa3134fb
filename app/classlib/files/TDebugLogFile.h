// The debug log: a tab-separated trace of labels, each with the wall-clock time and the tick
// count, written to a new text file "Debug Log 1", "Debug Log 2", ... in the Trash, where it
// stays after the program ends.
//
// The log exists only once StartDebugLog has made one (the application does not start it).
// Every caller writes only when gDebugLog is not null, so without a log nothing is traced.
#pragma once

#include "files/TFile.h"

class TDebugLogFile : public TFile {
public:
    // Closes the file, which stays in the Trash.
    void Free() override;
    // Creates and opens the new log file and writes its header.
    void Init() override;

    // "Label", tab, "Time", tab, "Ticks", then two carriage returns.
    virtual void WriteDebugHeader();
    // s, tab, the time with seconds, tab, the tick count, carriage return.
    virtual void LogLabel(ConstStr255Param s);
    // The same line with the single byte c, or the decimal n, in place of the label.
    virtual void LogCharacter(UInt8 c);
    virtual void LogNumber(SInt32 n);
    virtual void LogValue(SInt32 n);
};

extern TDebugLogFile* gDebugLog;

// Frees any debug log and starts a new one in gDebugLog.
void StartDebugLog();
// Frees the debug log, if any (at the application's end).
void StopDebugLog();
