// The file into which a spilling text buffer writes its text: "TempTextBuffer 1",
// "TempTextBuffer 2", ... in the temporary items folder, created and opened by Init and
// deleted by Free.
#pragma once

#include "files/TFile.h"

class TTextBufferTemporaryFile : public TFile {
public:
    // Closes the file and deletes it.
    void Free() override;
    // Creates the file under the first free name and opens its data fork.
    void Init() override;
};
