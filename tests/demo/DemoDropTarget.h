// The class-library window's drop target: one file, as TDragAndDropSingleFile decides. It
// reports each decision so that a test can follow a real drag: "Drag acceptable" or "Drag
// refused" when a drag enters, "Hilite on"/"Hilite off" as the highlight follows the mouse,
// and on the drop "Dropped TYPE PATH" (the file type as four characters) or "Drop refused".
#pragma once

#include "drag/TDragAndDropSingleFile.h"

#include <string>

class DemoDropTarget : public TDragAndDropSingleFile {
public:
    void CheckDrag(DragRef drag) override;
    void TrackDrag(DragRef drag) override;
    Boolean ReceiveDrop(DragRef drag) override;

    // What the window shows about the last accepted drop ("" before the first).
    const std::string& LastDrop() const { return fLastDrop; }

private:
    std::string fLastDrop;
};
