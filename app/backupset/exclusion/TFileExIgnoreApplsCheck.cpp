/*
 * After the base click toggles the box, its new value adds the applications type to the dialog's
 * list or removes it. A click the box does not take changes nothing.
 */
#include "exclusion/TFileExIgnoreApplsCheck.h"

#include "exclusion/TFileExList.h"
#include "exclusion/TFileExclusionDialog.h"
#include "rules/ExclusionRules.h"

Boolean TFileExIgnoreApplsCheck::Click(Point local)
{
    if (!TCheckBox::Click(local))
        return false;
    TFileExList* list = static_cast<TFileExclusionDialog*>(fWindow)->fTypeList;
    if (GetValue() == 1)
        list->AddTypeToList(kApplicationFileType);
    else
        list->RemoveTypeFromList(kApplicationFileType);
    return true;
}
