// The checks made before a document is written: room on its volume, and no lock on the volume
// or on the file.
#pragma once

#include "platform/FilesTypes.h"

// The bytes that may still be written to the volume.
double FreeBytesOnVolume(SInt16 vRefNum);

// 0 when a write of estimatedSize bytes to spec may go on; otherwise the item of string list
// 2001 that says why not: no room, a locked volume, or (when the file exists, onDisk) a locked
// file. The results of the platform calls are stored in gLastError; all but "file not found"
// from the file's own check are reported.
SInt16 WriteBlockedMessage(const FSSpec& spec, UInt32 estimatedSize, Boolean onDisk);
