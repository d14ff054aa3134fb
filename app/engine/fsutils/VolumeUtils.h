// Volumes and the desktop database: free space, flushing, and Finder comments.
#pragma once

#include "platform/FilesTypes.h"

// Free bytes for this user: the 64-bit count where the platform has large volumes (the result
// is reported), otherwise free allocation blocks times their size.
UInt64 FreeSpace(SInt16 volume);
// The volume keeps Finder comments.
bool VolumeHasDesktopDB(SInt16 volume);
// The desktop database's reference; 0 when the volume has none.
SInt16 GetDesktopDBRef(SInt16 volume);
// Reads at most 255 characters of the item's comment; true when a non-empty one was read.
bool GetComment(SInt16 desktopRef, SInt32 directory, ConstStr255Param name, StringPtr comment);
// Stores at most the first 200 characters of the comment.
OSErr SetComment(SInt16 desktopRef, SInt32 directory, ConstStr255Param name, ConstStr255Param comment);
void FlushDesktopDB(SInt16 desktopRef);  // reported
// Flushes every mounted volume in the order of the volume list (each failure reported).
void FlushAllVolumes();
