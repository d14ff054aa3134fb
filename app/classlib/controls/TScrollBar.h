// A scroll bar. Its owner installs an action routine that scrolls while an arrow or a page
// area is held; dragging the thumb runs Hit when it is let go on the thumb.
#pragma once

#include "controls/TControl.h"

class TScrollBar : public TControl {
public:
    void Free() override;
    // True when a part of the bar was hit.
    Boolean Click(Point local) override;
    // Installs the routine called while an arrow or page area is held; the page becomes 5.
    virtual void SetActionProc(ControlActionProcPtr procedure);
    virtual void SetPageSize(UInt16 lines);
    virtual void LineUp();
    virtual void LineDown();
    virtual void PageUp();
    virtual void PageDown();

    ControlActionUPP fActionProc = nullptr;
    UInt16 fPageSize = 0;
};

enum : UInt16 { kDefaultPageSize = 5 };

// What every content-scrolling action routine does for the part held: one line for the arrows,
// one page (the whole lines visible) for the page areas; the new value clamped to the range.
// The value after the step; the current value for parts that do not scroll (the mouse outside
// the control, or the thumb).
SInt16 ScrollStepValue(ControlRef control, ControlPartCode part, SInt16 linesPerPage);
