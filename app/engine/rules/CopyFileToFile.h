// The per-file decision of a walk: compares the file's modification date with its counterpart's
// (within the set's tolerance), raises the warnings of the first walk, and records the file (first
// walk) or acts on it (a walk that acts). In the deletion pass a file without a counterpart is
// obsolete.
#pragma once

#include "platform/FilesTypes.h"

// The file `name` in (sourceVolume, sourceDirectory) against its counterpart in (destVolume,
// destinationDirectory). The result is the code of this file's copy or deletion; 0 when the
// file was skipped or only recorded.
OSErr CopyFileToFile(ConstStr255Param name, SInt32 sourceDirectory, SInt32 destinationDirectory);

// Looks for an item whose long name is `longName` in the folder (volume, directory); when found,
// its short name goes to `shortName` and the result is true.
Boolean FindByLongName(const HFSUniStr255& longName, SInt16 volume, SInt32 directory, StringPtr shortName);

// Dates later than now plus this many seconds raise the future-date warning.
enum : UInt32 { kFutureDateMargin = 54000 };
