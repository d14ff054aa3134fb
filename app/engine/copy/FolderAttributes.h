// Folder attributes and Finder comments. A walk that acts records each folder pair it opens;
// at the end of the copy pass the folders' catalog information and comments are copied, the
// deepest folders first, so that filling a folder cannot change the dates it was given.
#pragma once

#include "platform/FilesTypes.h"

// Records the walk's current folder pair on deferredFolders.
void CopyFolderAttributes();
// Applies and removes the recorded pairs, last recorded first.
void DeferCopyFolderAttributes();
void DoRealCopyFolderAttributes(SInt16 sourceVolume, SInt32 sourceDirectory, SInt16 destVolume,
    SInt32 destDirectory);
// Copy the Finder comment when the set's copyComments is on and both volumes keep comments.
void CopyFileComment(SInt16 sourceVolume, SInt32 sourceParent, ConstStr255Param sourceName,
    SInt16 destVolume, SInt32 destParent, ConstStr255Param destName);
void CopyFolderComment(SInt16 sourceVolume, SInt32 sourceParent, ConstStr255Param sourceName,
    SInt16 destVolume, SInt32 destParent, ConstStr255Param destName);
