// Finding a file by its type and creator rather than its name (a preferences file or a log the
// user may have renamed), and giving an item specification a name that fits its field.
#pragma once

#include "platform/FilesTypes.h"

// The first file in the folder's order with this type and creator; false when there is none.
// Running off the end of the folder is the normal way out; any other failure is reported.
Boolean FindFileOfType(SInt16 vRefNum, SInt32 dirID, OSType type, OSType creator, FSSpec& spec);

// Stores name in the item specification, cut at a character boundary to the field's 63 bytes.
void SetSpecName(FSSpec& spec, ConstStr255Param name);
