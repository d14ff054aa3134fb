// The drop receiver of a backup-set window: a folder or disk (or an alias to one) dropped on the
// source box or the destination box becomes the set's source or destination. While a drag is
// over a box, that box is framed; elsewhere in the window nothing is framed and a drop is
// refused.
#pragma once

#include "drag/TDragAndDropSingleFolderOrDiskResolvingAliases.h"

class TMirrorlaneWindow;

enum : SInt16 {
    kNoTargetBox = 0,
    kSourceTargetBox = 1,
    kDestinationTargetBox = 2,
};

class TMLDragAndDrop : public TDragAndDropSingleFolderOrDiskResolvingAliases {
public:
    void TrackDrag(DragRef drag) override;
    Boolean ReceiveDrop(DragRef drag) override;

    // The box under an acceptable drag: kNoTargetBox, kSourceTargetBox or kDestinationTargetBox.
    SInt16 targetBox = kNoTargetBox;

private:
    TMirrorlaneWindow* Window() const;
    // The box under the drag's mouse; none while a run is in progress, since the run reads the
    // set's aliases and a drop would replace them under it.
    SInt16 BoxUnderMouse(DragRef drag) const;
    const Rect* BoxRect(SInt16 box) const;
    void RemoveFrame(DragRef drag);
};
