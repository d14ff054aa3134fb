/*
 * Add passes the click to its dialog, which runs the file chooser.
 */
#include "exclusion/TFileExAddButton.h"

#include "exclusion/TFileExclusionDialog.h"

void TFileExAddButton::Hit()
{
    static_cast<TFileExclusionDialog*>(fWindow)->AddTypeFromFile();
}
