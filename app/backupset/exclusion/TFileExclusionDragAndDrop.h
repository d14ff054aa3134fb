// Drops on the exclusion dialog's type list: one file (an alias resolved) whose file type is
// added to the list. The list's rectangle is highlighted while a drag is over it.
#pragma once

#include "drag/TDragAndDropSingleFileResolvingAliases.h"

class TFileExclusionDialog;

class TFileExclusionDragAndDrop : public TDragAndDropSingleFileResolvingAliases {
public:
    virtual void InitForDialog(TFileExclusionDialog* dialog);
    void TrackDrag(DragRef drag) override;
    Boolean ReceiveDrop(DragRef drag) override;

    TFileExclusionDialog* fDialog = nullptr;
};
