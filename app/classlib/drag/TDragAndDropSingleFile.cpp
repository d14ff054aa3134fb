/*
 * Accepts a drag only when it holds one item whose file type is not a folder or disk type. On a
 * drop, the base class first checks acceptance and the highlight; the flavour is then read again
 * and its specification stored in fDroppedSpec.
 */
#include "drag/TDragAndDropSingleFile.h"

#include "drag/DraggedItems.h"

void TDragAndDropSingleFile::CheckDrag(DragRef drag)
{
    HFSFlavor item{};
    fCanAccept = GetSingleDraggedItem(drag, &item) && !IsFolderOrDiskType(item.fileType);
}

Boolean TDragAndDropSingleFile::ReceiveDrop(DragRef drag)
{
    if (!TDragAndDrop::ReceiveDrop(drag))
        return false;
    HFSFlavor item{};
    if (!GetSingleDraggedItem(drag, &item))
        return false;
    fDroppedSpec = item.fileSpec;
    return true;
}
