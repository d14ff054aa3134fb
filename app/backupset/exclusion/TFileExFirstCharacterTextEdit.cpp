/*
 * Draws the prefix field with its ring and caption at (330, 31).
 */
#include "exclusion/TFileExFirstCharacterTextEdit.h"

#include "exclusion/TFileExclusionDialog.h"

void TFileExFirstCharacterTextEdit::Draw()
{
    DrawFramed(kFocusPrefixField, kPrefixCaption, 330, 31);
}
