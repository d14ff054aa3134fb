// The editor that an editable list opens over a cell: a one-cell text field whose frame sits
// on the cell's edges.
#pragma once

#include "textedit/TTextEdit.h"

class TEditableListTextEdit : public TTextEdit {
public:
    // Invalidates and erases the framed area, then frees the field.
    void Free() override;
    // Erases the framed area, draws the text and frames it.
    void Draw() override;

    // The area the editor covers: its view outset by 3 pixels horizontally.
    Rect CoveredRect() const;
};
