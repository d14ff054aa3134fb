#include "exclusion/TFileExLastCharacterTextEdit.h"

#include "exclusion/TFileExclusionDialog.h"

void TFileExLastCharacterTextEdit::Draw()
{
    DrawFramed(kFocusSuffixField, kSuffixCaption, 330, 56);
}
