// The state of the backup run, shared by every part of the engine and read by the shell: the
// flags that say whether the run may go on, the counters behind the progress display, the
// location of the walk and the lists and stacks of the pass. One process-wide record, zeroed at
// start-up; each pass resets what it uses.
#pragma once

#include "platform/Types.h"

class TFSSpecDataArray;
class TFolderPairArray;
class TScanDirectoryStack;
class TShortIntArray;

struct RunState {
    Boolean backupRunning;
    Boolean runOK;
    Boolean inNestedEventLoop;
    UInt32 runStartTicks;
    Boolean collecting;
    Boolean deletePass;
    Boolean obsoleteFoldersFound;
    Boolean insidePackage;
    SInt32 packageDepth;
    Boolean folderLoopFound;
    Boolean warningsRaised;
    Boolean listsOverflowed;
    OSErr lastCopyError;
    SInt32 itemsTotal;
    SInt32 itemsDone;
    UInt32 filesToCopy;
    SInt64 bytesToCopy;
    SInt64 bytesFreed;
    SInt16 sourceVolume;
    SInt32 sourceRootDir;
    SInt16 destVolume;
    SInt32 destRootDir;
    SInt32 sourceDir;
    SInt32 destDir;
    Str255 currentName;
    TFSSpecDataArray* sourceItems;
    TFSSpecDataArray* destinationItems;
    TFSSpecDataArray* folderItems;
    UInt32 listCapacity;
    TFolderPairArray* folderPairs;
    TFolderPairArray* deferredFolders;
    TScanDirectoryStack* scanStack;
    TShortIntArray* mountedVolumes;
};

extern RunState gRunState;

// Placeholders of the destination location: no counterpart folder (volume 0, directory 1), and
// a counterpart that must not be walked.
enum : SInt32 {
    kNoCounterpartDir = 1,
    kDoNotWalkDir = -999,
};

// backupRunning and runOK are both set.
Boolean RunMayGoOn();
