// A folder-or-disk receiver that also takes an alias file leading to a folder, and delivers
// the folder rather than the alias.
#pragma once

#include "drag/TDragAndDropSingleFolderOrDisk.h"

class TDragAndDropSingleFolderOrDiskResolvingAliases : public TDragAndDropSingleFolderOrDisk {
public:
    void CheckDrag(DragRef drag) override;
    // Refuses the drop when the alias cannot be resolved.
    Boolean ReceiveDrop(DragRef drag) override;
};
