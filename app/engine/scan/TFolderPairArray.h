// A stack of folder pairs: the walk's record of the folder levels it has entered (and of the
// locations it saved around an alias to a file), and the list of folder pairs whose attributes
// are copied at the end of a pass. Each element is the handle of one FolderPairRecord, owned by
// the array.
#pragma once

#include "objects/TArray.h"

struct FolderPairRecord {
    Str255 name;
    SInt16 sourceVolume;
    SInt32 sourceDir;
    SInt16 destVolume;
    SInt32 destDir;
    Boolean isFolderLevel;
};

using FolderPairHandle = FolderPairRecord**;

class TFolderPairArray : public TArray {
public:
    virtual void PushPair(FolderPairHandle pair);
    virtual FolderPairHandle GetPair(UInt32 index) const;
    // The last pair; null when there is none.
    virtual FolderPairHandle TopPair() const;
    // The names of the folder levels from the outermost in, each followed by "/"; empty at the
    // top of the walk.
    virtual void BuildRelativePath(StringPtr path) const;
};

// A new record of the values (null when there is no memory; the memory error is reported).
FolderPairHandle NewFolderPair(ConstStr255Param name, SInt16 sourceVolume, SInt32 sourceDir,
    SInt16 destVolume, SInt32 destDir, Boolean isFolderLevel);
