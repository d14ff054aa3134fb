// Closes a document's open data fork for the life of the object and reopens it afterwards at
// the same position. Writing the resource fork of a document without data replaces its whole
// file on disk (it lives in one AppleSingle file); a data fork held open across that would stay
// on the replaced file, and the check that keeps a set from being opened twice would no longer
// see it.
#pragma once

#include "files/TFile.h"

class DataForkPause {
public:
    explicit DataForkPause(TFile& file);
    ~DataForkPause();
    DataForkPause(const DataForkPause&) = delete;
    DataForkPause& operator=(const DataForkPause&) = delete;

private:
    TFile& fFile;
    bool fWasOpen;
    long fPosition = 0;
};
