// Folders: creating or finding one by name, a folder's parent and id, and the hidden folders a
// volume keeps for the system.
#pragma once

#include "platform/FilesTypes.h"

// Creates the folder `name` in `directory` (or finds it when it exists) and returns its id in
// `directory`. In the parent of a volume root (1) the root itself is meant: `directory` becomes
// 2. A name the volume refuses (-120) is made safe (the caller's name changes) and tried once
// more. The result goes to gLastError.
OSErr CreateFolder(SInt16 volume, SInt32* directory, StringPtr name);
// The folder's parent; the folder's own id when it cannot be read.
SInt32 ParentDirID(SInt16 volume, SInt32 folderID);
// Looks `name` up in `directory` and returns its id (a folder's own directory id) there.
OSErr GetFolderID(SInt16 volume, SInt32* directory, ConstStr255Param name);
// The folder is one of the volume's hidden system folders (the Trash, the temporary items, the
// fixed names), given as its volume, its own id in the place of a parent id, and its name.
bool TheVolumeSettingsFolder(const FSSpec& folder);
// FindSystemFolder (the user's 'pref', 'temp' and 'trsh' folders, made when missing) is the
// class library's (files/SystemFolders.h).
