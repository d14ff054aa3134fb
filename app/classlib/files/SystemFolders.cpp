/*
 * Looks the folder up on the system disk, creating it when missing.
 */
#include "files/SystemFolders.h"

OSErr FindSystemFolder(OSType folderType, SInt16* vRefNum, SInt32* dirID)
{
    return FindFolder(kOnSystemDisk, folderType, kCreateFolder, vRefNum, dirID);
}
