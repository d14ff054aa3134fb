/*
 * Reads a drag's lone item as an HFS flavour for the drop receivers, then classifies it by file
 * type or resolves the alias it may be. The flavour size is checked both before and after reading,
 * so an incomplete flavour is rejected rather than used.
 */
#include "drag/DraggedItems.h"

#include "platform/Aliases.h"
#include "platform/Errors.h"

Boolean GetSingleDraggedItem(DragRef drag, HFSFlavor* item)
{
    UInt16 count = 0;
    if (CountDragItems(drag, &count) != noErr || count != 1)
        return false;
    DragItemRef ref = 0;
    if (GetDragItemReferenceNumber(drag, 1, &ref) != noErr)
        return false;
    Size size = 0;
    // The size is checked before reading so the copy into item never exceeds one HFSFlavor.
    if (GetFlavorDataSize(drag, ref, kDragFlavorTypeHFS, &size) != noErr
        || size != Size(sizeof(HFSFlavor)))
        return false;
    return GetFlavorData(drag, ref, kDragFlavorTypeHFS, item, &size, 0) == noErr
        && size == Size(sizeof(HFSFlavor));
}

Boolean IsFolderOrDiskType(OSType fileType)
{
    return fileType == FOUR_CHAR("disk") || fileType == FOUR_CHAR("fold")
        || fileType == FOUR_CHAR("fdrp") || fileType == FOUR_CHAR("hdsk");
}

Boolean IsAliasOfFolder(const FSSpec& item)
{
    FSSpec target = item;
    Boolean isFolder = false;
    Boolean wasAliased = false;
    // Resolves a copy, so the caller's specification is unchanged. A plain folder gives false
    // because wasAliased stays false.
    return ResolveAliasFile(&target, true, &isFolder, &wasAliased) == noErr && wasAliased
        && isFolder;
}

Boolean ResolveDroppedItem(FSSpec* item)
{
    Boolean isFolder = false;
    Boolean wasAliased = false;
    return ResolveAliasFile(item, true, &isFolder, &wasAliased) == noErr;
}
