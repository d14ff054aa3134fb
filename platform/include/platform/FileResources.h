// Resource forks of items designated the File Manager's way (specification, or volume, folder
// and name), on top of the Resource Manager's path-based calls (Resources.h). Results are
// recorded for ResError.
#pragma once

#include "platform/FilesTypes.h"

// The item's resource fork opened as a resource file; -1 with ResError set on failure
// (fnfErr: no such file; eofErr: it has no resource fork).
SInt16 FSpOpenResFile(const FSSpec* spec, SInt8 permission);
SInt16 HOpenResFile(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, SInt8 permission);
// Creates the file when it does not exist (with that creator and type) and gives it an empty
// resource map; dupFNErr when it already has a non-empty resource fork. A file this call made
// is removed again when the map cannot be written.
void FSpCreateResFile(const FSSpec* spec, OSType creator, OSType fileType, ScriptCode scriptTag);
void HCreateResFile(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName);
