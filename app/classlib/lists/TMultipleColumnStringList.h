// A string list of several columns of equal width, with thin lines between the visible
// columns and rows.
#pragma once

#include "lists/TStringList.h"

class TMultipleColumnStringList : public TStringList {
public:
    void Init(const Rect& view, TWindow* window, Boolean hScroll, Boolean vScroll) override;
    // The cells, then the grid.
    void Draw() override;
    void Scroll(SInt16 columns, SInt16 rows) override;
    // Scrolling by the scroll bars redraws the grid as well.
    void SyncScroll() override;
    // Adds columns up to n in all and shares the view's width among them.
    virtual void SetColumnCount(SInt16 n);
    // The lines between the visible columns and rows, as far as the last visible cell reaches:
    // in the gray text colour on screen, the gray pattern elsewhere.
    virtual void DrawGrid();

    Boolean fHorizontalLines = false;
    Boolean fVerticalLines = false;
};
