// Finder labels: the seven colours an item can be marked with (bits 1 to 3 of its Finder
// flags) and their names, as the desktop's colour tags show them. Label 0 is "no label".
#pragma once

#include "platform/Types.h"

enum : SInt16 {
    kFirstFinderLabel = 0,
    kLastFinderLabel = 7,
    // The string list of the names, item label + 1; a missing list gives empty names.
    kLabelNamesStringsId = 2019,
};

// The colour and the name of label 0..7; paramErr for any other number (nothing is written).
// Either output may be null.
OSErr GetLabel(SInt16 labelNumber, RGBColor* labelColor, Str255 labelString);
