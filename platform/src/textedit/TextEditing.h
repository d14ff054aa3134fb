// Steps that several TextEdit calls share: laying out and drawing after a change, replacing
// the selection, and scrolling the selection into view.
#pragma once

#include "textedit/TextRecord.h"

#include <string_view>

namespace textedit {

bool CanDraw(const TextRecord& record);
// Lays the text out again, draws it and, with automatic scrolling, shows the selection.
void Refresh(TextRecord& record);
// Replaces the selection with the bytes; the caret goes after them.
void ReplaceSelection(TextRecord& record, std::string_view bytes, const TextStyle* style);
// Scrolls so that the selection's start is in view (whether or not automatic scrolling is on).
void ShowSelection(TextRecord& record);
// Moves the text by (dh, dv) and draws the view again.
void ScrollBy(TextRecord& record, int dh, int dv);
void SetSelection(TextRecord& record, SInt32 start, SInt32 end);

} // namespace textedit
