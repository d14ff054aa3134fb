// The Folder Manager: where the Trash, the temporary items and the preferences live.
//
//   kTrashFolderType            the freedesktop Trash of the volume: the home trash
//                               ($XDG_DATA_HOME/Trash) for the file system that holds it,
//                               $topdir/.Trash/$uid or $topdir/.Trash-$uid on other volumes; the
//                               folder returned is the Trash's "files" folder.
//   kWhereToEmptyTrashFolderType  does not exist here: fnfErr.
//   kTemporaryFolderType        a private folder (mode 0700) under $XDG_CACHE_HOME/mirrorlane.
//   kPreferencesFolderType      $XDG_CONFIG_HOME/mirrorlane.
//
// The temporary items and preferences folders belong to the user, not to a volume: asking for
// them on the volume that holds them (or on kOnSystemDisk, kUserDomain) finds them, on any other
// volume gives fnfErr. docs/platform/aliases-folders.md has the details.
#pragma once

#include "platform/FilesTypes.h"

enum : SInt16 {
    kOnSystemDisk = -32768,
    kOnAppropriateDisk = -32767,
    kSystemDomain = -32766,
    kLocalDomain = -32765,
    kNetworkDomain = -32764,
    kUserDomain = -32763,
    kClassicDomain = -32762,
};

enum : OSType {
    kTrashFolderType = 0x74727368,              // 'trsh'
    kWhereToEmptyTrashFolderType = 0x656D7074,  // 'empt'
    kTemporaryFolderType = 0x74656D70,          // 'temp'
    kPreferencesFolderType = 0x70726566,        // 'pref'
};

enum : Boolean {
    kDontCreateFolder = false,
    kCreateFolder = true,
};

// The folder of that kind for volume vRefNum: its volume and its own directory id. When it is
// missing and createFolder is set it is made (with the modes the desktop expects); otherwise
// fnfErr.
OSErr FindFolder(SInt16 vRefNum, OSType folderType, Boolean createFolder, SInt16* foundVRefNum,
    SInt32* foundDirID);
OSErr FSFindFolder(SInt16 vRefNum, OSType folderType, Boolean createFolder, FSRef* foundRef);
