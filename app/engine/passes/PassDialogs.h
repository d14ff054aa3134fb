// The questions and messages of the copy and deletion passes, shown as modal dialogs from the
// application's resources.
#pragma once

#include "platform/Types.h"

enum : SInt16 {
    kFolderNotFoundDialogId = 4009,
    kNotEnoughSpaceDialogId = 134,
    kStopInPackageDialogId = 135,
};

// Shows dialog `id` modally until item 1 or 2 is hit; 0 when the dialog cannot be made.
SInt16 RunPassDialog(SInt16 id);
// The folder of the first (source side) or second alias cannot be found. In the deletion pass
// the two are exchanged, because that pass passes its aliases in reverse.
void ShowFolderNotFound(Boolean first);
// True when the user chose item 1 (stop the pass) of the free-space question.
Boolean AskAboutSpace(SInt16 volume, double needed, double available);
// True when the user chose item 2 (stop now) in the middle of a package.
Boolean AskStopInPackage();
// After each item of a copy or deletion list: false when the loop is to stop. A stopped run
// ends at once outside packages; inside one the user may resume, which sets the run's flags
// again and puts back status line 2 as it was.
Boolean ListLoopMayGoOn(UInt8 depth, ConstStr255Param keptStatusLine2);
