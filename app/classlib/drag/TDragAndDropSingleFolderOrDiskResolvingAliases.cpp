/*
 * Works like the folder-or-disk receiver but also accepts a single alias whose target is a folder.
 * After a drop, fDroppedSpec is replaced by the resolved target, and a failed resolution refuses
 * the drop.
 */
#include "drag/TDragAndDropSingleFolderOrDiskResolvingAliases.h"

#include "drag/DraggedItems.h"

void TDragAndDropSingleFolderOrDiskResolvingAliases::CheckDrag(DragRef drag)
{
    TDragAndDropSingleFolderOrDisk::CheckDrag(drag);
    HFSFlavor item{};
    if (!fCanAccept && GetSingleDraggedItem(drag, &item))
        fCanAccept = IsAliasOfFolder(item.fileSpec);
}

Boolean TDragAndDropSingleFolderOrDiskResolvingAliases::ReceiveDrop(DragRef drag)
{
    return TDragAndDropSingleFolderOrDisk::ReceiveDrop(drag) && ResolveDroppedItem(&fDroppedSpec);
}
