/*
 * Remove reads the selected code and clears the applications or backup-sets box when the code is
 * theirs. It then deletes and redraws the selected row, and deactivates itself until a new
 * selection turns it back on.
 */
#include "exclusion/TFileExRemoveButton.h"

#include "exclusion/TFileExIgnoreApplsCheck.h"
#include "exclusion/TFileExIgnoreMLDocsCheck.h"
#include "exclusion/TFileExList.h"
#include "exclusion/TFileExclusionDialog.h"
#include "rules/ExclusionRules.h"
#include "settings/TMirrorlaneFile.h"

void TFileExRemoveButton::Hit()
{
    auto* dialog = static_cast<TFileExclusionDialog*>(fWindow);
    TFileExList* list = dialog->fTypeList;
    Str255 text;
    list->GetSelectedCellText(text);
    const OSType code = TextToType(text);
    if (code == kApplicationFileType)
        dialog->fAppsCheck->SetValue(0);
    else if (code == kBackupSetFileType)
        dialog->fSetsCheck->SetValue(0);
    Cell cell{};
    if (list->GetSelectedCell(&cell)) {
        list->DeleteRows(1, cell.v);
        list->Draw();
    }
    SetActive(false);
}
