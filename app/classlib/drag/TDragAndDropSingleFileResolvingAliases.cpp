#include "drag/TDragAndDropSingleFileResolvingAliases.h"

#include "drag/DraggedItems.h"

void TDragAndDropSingleFileResolvingAliases::CheckDrag(DragRef drag)
{
    TDragAndDropSingleFile::CheckDrag(drag);
    HFSFlavor item{};
    if (!fCanAccept && GetSingleDraggedItem(drag, &item))
        fCanAccept = IsAliasOfFolder(item.fileSpec);
}

Boolean TDragAndDropSingleFileResolvingAliases::ReceiveDrop(DragRef drag)
{
    // A refused drop leaves the previously dropped item in place.
    const FSSpec previous = fDroppedSpec;
    if (!TDragAndDropSingleFile::ReceiveDrop(drag))
        return false;
    if (ResolveDroppedItem(&fDroppedSpec))
        return true;
    fDroppedSpec = previous;
    return false;
}
