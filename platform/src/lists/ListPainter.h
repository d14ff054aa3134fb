// Draws a list's cells into its port: each cell is erased, its text drawn at the list's indent
// and clipped to the cell, and a selected cell of an active list filled with the desktop's
// highlight colour under the highlighted-text colour. Nothing is drawn while drawing is off.
#pragma once

#include "lists/ListData.h"

namespace lists {

class ListPainter {
public:
    static void DrawCell(ListData& list, Cell cell);
    // The visible cells that meet the local rectangle, and the view below or right of the
    // last cells; then the scroll bars.
    static void DrawArea(ListData& list, const Rect& area);
    static void DrawAll(ListData& list);
};

} // namespace lists
