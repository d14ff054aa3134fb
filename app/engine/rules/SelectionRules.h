// Whether the walk copies a file and enters a folder: the set's exclusion rules, the names that
// are never copied and the folders that are never entered. Inside a package nothing is excluded;
// in the deletion pass invisible items and the fixed names are not protected.
#pragma once

#include "platform/FilesTypes.h"

Boolean FileShouldBeCopied(ConstStr255Param name, SInt16 volume, SInt32 directory);
// The test specification carries the folder's own id in the place of the parent id.
Boolean FolderShouldBeCopied(const FSSpec& folder);
// One of the names that are never copied (desktop databases, folder caches, the engine's own
// temporary file), compared without regard to case or accents.
Boolean NameNeverCopied(ConstStr255Param name);
