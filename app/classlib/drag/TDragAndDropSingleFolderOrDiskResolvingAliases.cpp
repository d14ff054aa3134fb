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
    // A refused drop leaves the previously dropped item in place.
    const FSSpec previous = fDroppedSpec;
    if (!TDragAndDropSingleFolderOrDisk::ReceiveDrop(drag))
        return false;
    if (ResolveDroppedItem(&fDroppedSpec))
        return true;
    fDroppedSpec = previous;
    return false;
}
