// The default backup set: the first stationery pad of type "MrLf" found, by index, in the
// user's preferences folder. Every New set starts from it.
#pragma once

#include "platform/FilesTypes.h"
#include "platform/Types.h"

// Looks through the folder (vRefNum, dirID) by index until the enumeration reports an error;
// true with `found` set when a stationery backup set was found.
Boolean FindStationeryBackupSet(SInt16 vRefNum, SInt32 dirID, FSSpec* found);
// The same in the preferences folder.
Boolean FindDefaultBackupSet(FSSpec* found);
