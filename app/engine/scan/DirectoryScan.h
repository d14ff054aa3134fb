// The walk of two folder trees in step: the tree a pass copies from (the source side) is
// enumerated folder by folder, depth first; for every folder the counterpart on the destination
// side is found or created, and every file goes to CopyFileToFile with its destination folder.
// In the deletion pass the roles are exchanged by the caller.
#pragma once

#include "platform/FilesTypes.h"

// Points the enumeration at the volume, puts the walk at the two roots and creates scanStack.
// The caller has set the four root values and created folderPairs.
void SetUpDirectoryScan(SInt16 sourceVolume);
// Walks the folder `directory` of the enumeration's volume; recursive.
void ScanDirectory(SInt32 directory);

// Saves the location and name on folderPairs before the walk changes them.
void PushFolders(ConstStr255Param name, SInt16 sourceVolume, SInt32 sourceDirectory, SInt16 destVolume,
    SInt32 destDirectory, Boolean isFolderLevel);
// Restores the location saved by the matching PushFolders. In the deletion pass a folder left
// without a counterpart is obsolete: recorded in folderItems, or deleted at once by a second walk.
void PopFolders(StringPtr name, SInt16* sourceVolume, SInt32* sourceDirectory, SInt16* destVolume,
    SInt32* destDirectory);
