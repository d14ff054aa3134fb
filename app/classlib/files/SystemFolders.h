// The system's special folders that the library writes to: the temporary items folder, the
// Preferences folder and the Trash, each created when missing.
#pragma once

#include "platform/Folders.h"

// The folder of that type (kTemporaryFolderType, kPreferencesFolderType, kTrashFolderType) on
// the system disk, created when missing: its volume and directory id. Returns noErr, or the
// error that kept the folder from being found or created.
OSErr FindSystemFolder(OSType folderType, SInt16* vRefNum, SInt32* dirID);
