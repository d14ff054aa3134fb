/*
 * Fetches the run's indexed strings and passes status text and progress redraws to the run window;
 * the three window calls do nothing when GetRunWindow finds none.
 */
#include "run/RunStrings.h"

#include "run/RunWindow.h"
#include "run/TRunWindow.h"
#include "strings/IndexedStrings.h"

StringPtr GetRunString(SInt16 listId, SInt16 item, StringPtr text)
{
    return GetIndexedString(listId, item, text);
}

void SetRunStatusLine2(SInt16 item)
{
    TRunWindow* window = GetRunWindow();
    if (!window)
        return;
    // Zeroed so that item 0 sends an empty text of length 0.
    Str255 text = {0};
    if (item != 0)
        GetRunString(kRunStatusListId, item, text);
    window->SetStatusLine2(text);
}

void SetRunStatusLine1(ConstStr255Param text)
{
    if (TRunWindow* window = GetRunWindow())
        window->SetStatusLine1Short(text);
}

void UpdateRunProgress()
{
    if (TRunWindow* window = GetRunWindow())
        window->UpdateProgress();
}
