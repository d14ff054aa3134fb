// The system's special folders that the library writes to: the temporary items folder, the
// Preferences folder and the Trash, each created when missing.
#pragma once

#include "platform/FilesTypes.h"

enum : OSType {
    kTemporaryFolderType = FOUR_CHAR("temp"),
    kPreferencesFolderType = FOUR_CHAR("pref"),
    kTrashFolderType = FOUR_CHAR("trsh"),
};

// The folder of that type on the system disk: its volume and directory id. Returns noErr, or the
// error that kept the folder from being found or created.
OSErr FindSystemFolder(OSType folderType, SInt16* vRefNum, SInt32* dirID);

// The specification of `name` inside the folder of that type (fnfErr from FSMakeFSSpec is not
// an error here: the item need not exist).
OSErr MakeSpecInSystemFolder(OSType folderType, ConstStr255Param name, FSSpec* spec);
