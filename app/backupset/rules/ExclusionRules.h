// The file exclusion rules of a backup set: what each rule excludes, the edits the rule data
// supports, and the date tolerance. The engine applies them in the order its selection fixes;
// these operations only answer for one rule each.
#pragma once

#include "platform/Types.h"

class TMirrorlaneFile;

enum : OSType {
    kApplicationFileType = FOUR_CHAR("APPL"),
};

enum : UInt16 {
    kFinderInvisibleFlag = 0x4000,
    kFinderAliasFlag = 0x8000,
};

// The Finder label (0..7) carried in bits 1 to 3 of the Finder flags.
inline SInt16 FinderLabel(UInt16 finderFlags)
{
    return SInt16((finderFlags >> 1) & 7);
}

// The file type is in the set's list of excluded types.
Boolean FileTypeExcluded(const TMirrorlaneFile& set, OSType fileType);
// The name begins with the set's prefix (when it has one), without regard to case or accents.
Boolean NameHasExcludedPrefix(const TMirrorlaneFile& set, ConstStr255Param name);
// The name ends with the set's suffix (when it has one), likewise.
Boolean NameHasExcludedSuffix(const TMirrorlaneFile& set, ConstStr255Param name);
// Either of the two name rules.
Boolean NameExcluded(const TMirrorlaneFile& set, ConstStr255Param name);

// The two dates differ by no more than `tolerance` seconds, tested in both directions.
Boolean DatesWithinTolerance(UInt32 first, UInt32 second, UInt32 tolerance);
// The tolerance the dialog offers for a stored value: the greatest of 0, 1, 60, 3600 and 86400
// that does not exceed it.
UInt32 OfferedDateTolerance(UInt32 stored);

// Edits of the type list: kept sorted by the upper-cased four-character strings, without
// duplicates. Adding returns false when the code was already there.
Boolean AddExcludedFileType(TMirrorlaneFile& set, OSType fileType);
void RemoveExcludedFileType(TMirrorlaneFile& set, OSType fileType);
