/*
 * Widens the single-file rule: a drag the parent refuses is still accepted if its one item is an
 * alias of a folder. A drop stores the parent's specification, resolves it in place, and is
 * refused when resolution fails.
 */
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
    return TDragAndDropSingleFile::ReceiveDrop(drag) && ResolveDroppedItem(&fDroppedSpec);
}
