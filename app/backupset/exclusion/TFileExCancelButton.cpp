/*
 * Cancel frees its window, so no edit is ever stored.
 */
#include "exclusion/TFileExCancelButton.h"

#include "windows/TWindow.h"

void TFileExCancelButton::Hit()
{
    fWindow->Free();
}
