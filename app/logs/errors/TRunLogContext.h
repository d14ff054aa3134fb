// What the activity log and the update report need to know about the backup run in progress,
// supplied by the backup engine (which owns the run state, the set's aliases and the walk's
// folder-pair stack) for as long as a run lasts. Without a context the entries leave out what
// they cannot know: names stand alone and paths are empty.
#pragma once

#include "platform/FilesTypes.h"

class TRunLogContext {
public:
    virtual ~TRunLogContext() = default;

    // The name of the run window's backup set document.
    virtual void RunDocumentName(StringPtr name) = 0;
    // The display paths of the set's source and destination aliases.
    virtual void SourceDisplayPath(StringPtr path) = 0;
    virtual void DestinationDisplayPath(StringPtr path) = 0;
    // The path of an item (its folder's path followed by its name).
    virtual void ItemPath(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name, StringPtr path) = 0;
    // The run is in its pass that deletes obsolete items.
    virtual Boolean InDeletePass() = 0;
    // The set's date of the last run (0: never).
    virtual UInt32 LastBackupDate() = 0;
    // The path of the folder pair being walked, relative to the pass's root ("" at the root,
    // otherwise ending with the separator).
    virtual void RelativeFolderPath(StringPtr path) = 0;
    // The files recorded for copying (or, in the deletion pass, for deleting).
    virtual UInt32 FilesToCopy() = 0;
};

// The context of the run in progress, or null outside runs.
extern TRunLogContext* gRunLogContext;
