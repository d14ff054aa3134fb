// The activity log's file: type "TEXT", creator "MrLk", in the Preferences folder. The first
// file of that type and creator there is the log, whatever the user named it; when there is
// none a new one is created under item 1 of string list 139.
#pragma once

#include "files/TFile.h"

class TActivityFile : public TFile {
public:
    // Finds or creates the file and opens its data fork.
    void Init() override;

    // Keeps the file below the size limit: when it is that long or longer, only its last
    // kActivityLogLimit bytes remain, starting after the first carriage return among the first
    // 100 of them.
    virtual Boolean TrimToLimit();

    // The existing log file: the first file (in the folder's order) of type "TEXT" and creator
    // "MrLk" in the Preferences folder. False when there is none (errors are reported).
    static Boolean FindLogFile(FSSpec& spec);
};
