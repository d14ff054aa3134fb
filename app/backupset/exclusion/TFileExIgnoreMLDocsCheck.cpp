/*
 * After the base click toggles the box, its new value adds the backup-set type to the dialog's
 * list or removes it. A click the box does not take changes nothing.
 */
#include "exclusion/TFileExIgnoreMLDocsCheck.h"

#include "exclusion/TFileExList.h"
#include "exclusion/TFileExclusionDialog.h"
#include "settings/TMirrorlaneFile.h"

Boolean TFileExIgnoreMLDocsCheck::Click(Point local)
{
    if (!TCheckBox::Click(local))
        return false;
    TFileExList* list = static_cast<TFileExclusionDialog*>(fWindow)->fTypeList;
    if (GetValue() == 1)
        list->AddTypeToList(kBackupSetFileType);
    else
        list->RemoveTypeFromList(kBackupSetFileType);
    return true;
}
