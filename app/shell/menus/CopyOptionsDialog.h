// The copy options dialog (dialog 137) of the front set: the three warnings it may turn off
// and whether older files are copied, which only makes sense while newer-destination warnings
// are off and the set does not copy both ways.
#pragma once

#include "platform/Types.h"

enum : SInt16 {
    kCopyOptionsDialogId = 137,
    kNoNewerWarningItem = 3,
    kNoBothChangedItem = 4,
    kNoFutureDateItem = 5,
    kCopyOlderItem = 6,
    kCopyOptionsGroupItem = 7,
};

// Whether "copy older files" may be chosen: with newer-destination warnings off, in a mode
// other than two-way.
Boolean CopyOlderAllowed(Boolean noNewerWarning, SInt16 copyMode);
void RunCopyOptionsDialog();
