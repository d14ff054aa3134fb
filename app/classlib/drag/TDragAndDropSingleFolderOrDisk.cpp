/*
 * Accepts a drag of exactly one item whose file type is one of the folder or disk types; dropping
 * is inherited unchanged.
 */
#include "drag/TDragAndDropSingleFolderOrDisk.h"

#include "drag/DraggedItems.h"

void TDragAndDropSingleFolderOrDisk::CheckDrag(DragRef drag)
{
    HFSFlavor item{};
    fCanAccept = GetSingleDraggedItem(drag, &item) && IsFolderOrDiskType(item.fileType);
}
