/*
 * OK stores every rule into the set, then frees the dialog.
 */
#include "exclusion/TFileExOKButton.h"

#include "exclusion/TFileExclusionDialog.h"

void TFileExOKButton::Hit()
{
    auto* dialog = static_cast<TFileExclusionDialog*>(fWindow);
    dialog->StoreSettings();
    dialog->Free();
}
