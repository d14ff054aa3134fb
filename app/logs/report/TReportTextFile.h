// The file a shown report is read from: "<list 135 item 3> <time>" made legal as a file name, in
// the temporary items folder, creator "ttxt", type "TEXT". It stays there after it was shown.
#pragma once

#include "files/TFile.h"

class TReportTextFile : public TFile {
public:
    void Init() override;
    // Creates the file and exchanges its contents with the report buffer's temporary file, so
    // the report text moves without being copied. On another volume than that file, dialog 136
    // tells the user and the result is false.
    Boolean WriteToDisk() override;
};
