// Shared steps of the Control Manager's calls: looking a control up, drawing it with its
// window's port current, and erasing and invalidating the area a control leaves.
#pragma once

#include "platform/Controls.h"

#include "toolbox/controls/ControlRecord.h"

namespace toolbox {

// The control when it is live, else null.
ControlRecord* LiveControl(ControlRef control);
// Draws the control (and what it holds) when it is shown.
void Redraw(ControlRef control);
// Erases the control's bounds and adds them to the window's update region.
void EraseAndInvalidate(ControlRef control);
// Makes a control of the window with the given settings, embedded in the root control when
// the window has one; null for an unknown procID.
ControlRef MakeControl(WindowRef window, const Rect& bounds, const QByteArray& title,
    bool visible, SInt32 value, SInt32 minimum, SInt32 maximum, SInt16 procID, SRefCon refCon);

// Sets the port of a window for the life of the object, then restores the one before.
class PortSaver {
public:
    explicit PortSaver(WindowRef window);
    ~PortSaver();
    PortSaver(const PortSaver&) = delete;
    PortSaver& operator=(const PortSaver&) = delete;

private:
    GrafPtr fSaved = nullptr;
};

} // namespace toolbox
