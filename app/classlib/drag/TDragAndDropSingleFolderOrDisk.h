// A receiver for one folder or volume (or a folder or disk alias as the Finder types them).
// The dropped item's specification goes to fDroppedSpec.
#pragma once

#include "drag/TDragAndDropSingleFile.h"

class TDragAndDropSingleFolderOrDisk : public TDragAndDropSingleFile {
public:
    void CheckDrag(DragRef drag) override;
};
