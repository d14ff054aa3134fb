// A single-file receiver that also takes an alias file leading to a folder, and delivers the
// target of a dropped alias rather than the alias.
#pragma once

#include "drag/TDragAndDropSingleFile.h"

class TDragAndDropSingleFileResolvingAliases : public TDragAndDropSingleFile {
public:
    void CheckDrag(DragRef drag) override;
    // Refuses the drop when the alias cannot be resolved.
    Boolean ReceiveDrop(DragRef drag) override;
};
