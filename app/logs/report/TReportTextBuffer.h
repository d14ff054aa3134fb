// The text of an update report. Every byte goes straight to the buffer's temporary file, so a
// report of any length costs no memory; showing it moves the file's contents into a
// TReportTextFile. Control characters in names become spaces, so a name never breaks a line.
#pragma once

#include "text/TTextBufferDumpableToTempFile.h"

class TReportTextBuffer : public TTextBufferDumpableToTempFile {
public:
    // The base Init, then a spill threshold of 0: every append is written to the file at once.
    void Init() override;
    // Appends s with every byte of 31 or less replaced by a space.
    void AppendString(ConstStr255Param s) override;
};
