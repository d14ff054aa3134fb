// The text file an error log is written to: "<list 138 item 1> <short date> <time>" made legal
// as a file name, in the temporary items folder, creator "ttxt", type "TEXT". The file stays
// there after it has been shown.
#pragma once

#include "report/TReportTextFile.h"

class TErrorTextFile : public TReportTextFile {
public:
    void Init() override;
    // Creates the file and writes the whole error buffer into it (not through the report
    // buffer's temporary file, as a report would).
    Boolean WriteToDisk() override;
};
