// What the file receivers read from a drag: its one item's 'hfs ' flavour, the kind of item
// it is, and the folder an alias file leads to.
#pragma once

#include "platform/Drag.h"

// The flavour of the drag's only item; false when the drag holds more or fewer items or the
// item has no complete 'hfs ' flavour.
Boolean GetSingleDraggedItem(DragRef drag, HFSFlavor* item);
// A volume, a folder, or an alias of a folder or volume ('disk', 'fold', 'fdrp', 'hdsk').
Boolean IsFolderOrDiskType(OSType fileType);
// The item is an alias file whose (chained) target is a folder.
Boolean IsAliasOfFolder(const FSSpec& item);
// Replaces the item specification of an alias file with its target's, following chains; an item
// that is no alias stays as it is. False when the alias leads nowhere.
Boolean ResolveDroppedItem(FSSpec* item);
