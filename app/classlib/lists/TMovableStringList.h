// A string list whose rows the user reorders by dragging: a press that moves more than a few
// pixels up or down turns into a drag of the pressed row's outline, the list scrolls when the
// outline reaches its top or bottom, and the row is moved where the button goes up.
#pragma once

#include "lists/TStringList.h"

class TMovableStringList : public TStringList {
public:
    // A press becomes a drag once the mouse is more than this many pixels above or below it.
    static constexpr SInt16 kDragThreshold = 3;
    // While the outline rests on an edge, the list scrolls one row at most this often.
    static constexpr UInt32 kScrollIntervalTicks = 10;

    void Init(const Rect& view, TWindow* window, Boolean hScroll, Boolean vScroll) override;
    void Free() override;
    void Click(Point local, EventModifiers modifiers) override;

    UInt32 fLastScrollTime = 0;
    Boolean fDragging = false;
    Point fClickStart{};
    Point fDragMouse{};
    ListClickLoopProcPtr fClickLoopProc = nullptr;

private:
    // The platform's click tracking calls this; it ends the tracking once a drag begins.
    static Boolean ClickLoop();
    // Scrolls the list when the dragged outline rests on its top or bottom edge.
    static void ScrollWhileDragging(const Rect& outline, TList* list);
    void DragSelectedRow();
    // The row the outline's middle lies on, counting the rows scrolled out of view.
    SInt16 TargetRow(const Rect& outline);
};
