// A receiver for one file: the drag must hold exactly one item that is neither a volume, a
// folder nor an alias of either. The dropped item's specification goes to fDroppedSpec.
#pragma once

#include "drag/TDragAndDrop.h"

class TDragAndDropSingleFile : public TDragAndDrop {
public:
    void CheckDrag(DragRef drag) override;
    Boolean ReceiveDrop(DragRef drag) override;
};
