/*
 * Reports the selected row's number and text, or none, whenever the list's selection changes.
 */
#include "DemoList.h"

#include "DemoReport.h"

#include <string>

void DemoList::SelectionChanged()
{
    Cell cell{};
    if (!GetSelectedCell(&cell)) {
        demo::Report("List select none");
        return;
    }
    Str255 text;
    GetCellText(text, cell.h, cell.v);
    // The cell text is a Pascal string, so its first byte is the length.
    demo::Report("List select " + std::to_string(cell.v) + " "
        + std::string(reinterpret_cast<const char*>(text + 1), text[0]));
}
