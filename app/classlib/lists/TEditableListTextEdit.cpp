/*
 * Draws and removes the framed box of the in-place cell editor. CoveredRect gives the area that
 * Draw and Free both work on.
 */
#include "lists/TEditableListTextEdit.h"

#include "platform/QuickDraw.h"
#include "windows/TWindow.h"

Rect TEditableListTextEdit::CoveredRect() const
{
    if (!fTE)
        return Rect{};
    // With a view of top 10, left 20, bottom 30, right 80, the covered area is 10, 17, 30, 83: the
    // vertical outset and inset cancel out.
    Rect frame = (*fTE)->viewRect;
    InsetRect(&frame, -3, -1);
    frame.top = SInt16(frame.top + 1);
    frame.bottom = SInt16(frame.bottom - 1);
    return frame;
}

void TEditableListTextEdit::Draw()
{
    if (!fTE)
        return;
    BeginDrawing();
    const Rect frame = CoveredRect();
    Rect view = (*fTE)->viewRect;
    EraseRect(&frame);
    TEUpdate(&view, fTE);
    ::FrameRect(&frame);
    PenNormal();
    EndDrawing();
}

void TEditableListTextEdit::Free()
{
    if (fTE && fWindow) {
        BeginDrawing();
        const Rect frame = CoveredRect();
        // Invalidating the area lets the list redraw the cell text that the editor had covered.
        fWindow->InvalRect(frame);
        EraseRect(&frame);
        EndDrawing();
    }
    TTextEdit::Free();
}
