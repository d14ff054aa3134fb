// Questions about one item: whether it exists, its Finder flags, label, type, dates and locks,
// the total size of its forks. Each stores the platform's result in gLastError; those marked
// "reported" also hand a failure to CheckError. A query whose platform call fails answers false
// (or 0).
#pragma once

#include "platform/FilesTypes.h"

// The alias flag; a missing file gives false without a report, other failures are reported.
bool IsAliasFile(ConstStr255Param name, SInt16 volume, SInt32 directory);
// A file (not a folder) of that name; false at once for volume 0 or directory 1.
bool FileExists(ConstStr255Param name, SInt16 volume, SInt32 directory);
// A folder of that name; false at once for volume 0 or directory 1.
bool FolderExists(ConstStr255Param name, SInt16 volume, SInt32 directory);
bool IsFileInvisible(ConstStr255Param name, SInt16 volume, SInt32 directory);  // reported
bool IsFolderInvisible(SInt16 volume, SInt32 folderID);                         // reported
bool IsFileLocked(ConstStr255Param name, SInt16 volume, SInt32 directory);     // reported
SInt16 GetFileLabel(ConstStr255Param name, SInt16 volume, SInt32 directory);   // reported, 0..7
SInt16 GetFolderLabel(const FSSpec& folder);                                   // reported, 0..7
OSType GetFileType(ConstStr255Param name, SInt16 volume, SInt32 directory);
// Seconds since 1904 in local time; 0 on error, also for a folder.
UInt32 GetFileModDate(ConstStr255Param name, SInt16 volume, SInt32 directory);
UInt32 GetFileCreationDate(ConstStr255Param name, SInt16 volume, SInt32 directory);
// Sets the modification date and keeps everything else.
OSErr SetFileModDate(ConstStr255Param name, SInt16 volume, SInt32 directory, UInt32 seconds);
// The sum of the logical sizes of every fork of the item.
UInt64 ForkSizeTotal(const FSSpec& item);
// Same volume, same parent and the same name, byte for byte.
bool SameFileSpec(const FSSpec& first, const FSSpec& second);
