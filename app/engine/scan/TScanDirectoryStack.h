// The directory ids of the folders a walk is inside, outermost first: the guard against folder
// loops (an alias that leads back to a folder being walked).
#pragma once

#include "objects/TLongStack.h"

class TScanDirectoryStack : public TLongStack {
public:
    // The elements are numbers: only the block is released.
    void Free() override;
    // Pushes the id unless it is already in the stack; then sets folderLoopFound, writes the
    // loop to the activity log and pushes nothing.
    void PushLong(SInt32 directory) override;
};
